#pragma once

#include "platform/rtl/Types.h"

// Downloads an http, https or ftp URL into FileName, which is created or overwritten.
// False, with no file touched, when the session or the URL cannot be opened (an HTTP
// status of 400 and above included). False as well when the transfer breaks off; the
// part already received then stays in the file. A file that cannot be created raises
// EFCreateError, one that cannot be written EInOutError.
bool DownloadUrlToFile(StringView url, StringView fileName);
