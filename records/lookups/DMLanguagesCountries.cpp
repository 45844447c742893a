/*
 * Lists the countries the modules offer, as four fixed-size parallel arrays that share one index,
 * so position i holds the same country in every column. The size comes from kCountryCount, which
 * is 89. A std::array initializer with more strings than that does not compile, and one with fewer
 * leaves empty views at the end. Any new country must be added at the same position in all four
 * columns.
 */
#include "records/lookups/DMLanguages.h"

// One row a country, the same index in every column: the codes in alphabetical
// order up to VE, then seventeen more out of that order.

const TCountryColumn CountryCodes { {
    u"AE", u"AL", u"AM", u"AR", u"AT", u"AZ", u"BA", u"BD", u"BE", u"BG", u"BO", u"BR", u"BY", u"CH", u"CL",
    u"CN", u"CO", u"CR", u"CZ", u"DE", u"DK", u"DO", u"DZ", u"EC", u"EE", u"ES", u"FI", u"FR", u"GB", u"GE",
    u"GR", u"HK", u"HR", u"HU", u"ID", u"IE", u"IN", u"IQ", u"IR", u"IS", u"IT", u"KG", u"KZ", u"LT", u"LU",
    u"LV", u"MD", u"ME", u"NL", u"NO", u"NZ", u"PE", u"PK", u"PL", u"PT", u"QA", u"RO", u"RS", u"RU", u"SA",
    u"SE", u"SI", u"SK", u"SV", u"SY", u"TJ", u"TM", u"TR", u"UA", u"US", u"UZ", u"VE", u"EG", u"HN", u"GT",
    u"CA", u"CU", u"KW", u"MY", u"MA", u"MX", u"NI", u"PA", u"PY", u"KR", u"UY", u"VN", u"ZA", u"IL",
} };

// The Polish names follow the order of CountryCodes exactly. For example, position 53 holds
// "Polska" against the code "PL".
const TCountryColumn CountryNamesPL { {
    u"Zjednoczone Emiraty Arabskie", u"Albania", u"Armenia", u"Argentyna", u"Austria", u"Azerbejdżan",
    u"Bośnia i Hercegowina", u"Bangladesz", u"Belgia", u"Bułgaria", u"Boliwia", u"Brazylia", u"Białoruś",
    u"Szwajcaria", u"Chile", u"Chiny", u"Kolumbia", u"Kostaryka", u"Czechy", u"Niemcy", u"Dania", u"Dominikana",
    u"Algieria", u"Ekwador", u"Estonia", u"Hiszpania", u"Finlandia", u"Francja", u"Wielka Brytania", u"Gruzja",
    u"Grecja", u"Hongkong", u"Chorwacja", u"Węgry", u"Indonezja", u"Irlandia", u"Indie", u"Irak", u"Iran",
    u"Islandia", u"Włochy", u"Kirgistan", u"Kazachstan", u"Litwa", u"Luksemburg", u"Łotwa", u"Mołdawia",
    u"Czarnogóra", u"Holandia", u"Norwegia", u"Nowa Zelandia", u"Peru", u"Pakistan", u"Polska", u"Portugalia",
    u"Katar", u"Rumunia", u"Serbia", u"Rosja", u"Arabia Saudyjska", u"Szwecja", u"Słowenia", u"Słowacja",
    u"Salwador", u"Syria", u"Tadżykistan", u"Turkmenistan", u"Turcja", u"Ukraina", u"Stany Zjednoczone",
    u"Uzbekistan", u"Wenezuela", u"Egipt", u"Honduras", u"Gwatemala", u"Kanada", u"Kuba", u"Kuwejt", u"Malezja",
    u"Maroko", u"Meksyk", u"Nikaragua", u"Panama", u"Paragwaj", u"Korea Południowa", u"Urugwaj", u"Wietnam",
    u"Republika Południowej Afryki", u"Izrael",
} };

// The English names keep the same order, so CountryNamesEN[i] and CountryNamesPL[i] name the same
// country.
const TCountryColumn CountryNamesEN { {
    u"United Arab Emirates", u"Albania", u"Armenia", u"Argentina", u"Austria", u"Azerbaijan",
    u"Bosnia and Herzegovina", u"Bangladesh", u"Belgium", u"Bulgaria", u"Bolivia", u"Brazil", u"Belarus",
    u"Switzerland", u"Chile", u"China", u"Colombia", u"Costa Rica", u"Czech Republic", u"Germany", u"Denmark",
    u"Dominican Republic", u"Algeria", u"Ecuador", u"Estonia", u"Spain", u"Finland", u"France",
    u"United Kingdom", u"Georgia", u"Greece", u"Hong Kong", u"Croatia", u"Hungary", u"Indonesia", u"Ireland",
    u"India", u"Iraq", u"Iran", u"Iceland", u"Italy", u"Kyrgyzstan", u"Kazakhstan", u"Lithuania", u"Luxembourg",
    u"Latvia", u"Moldova", u"Montenegro", u"Netherlands", u"Norway", u"New Zealand", u"Peru", u"Pakistan",
    u"Poland", u"Portugal", u"Qatar", u"Romania", u"Serbia", u"Russian Federation", u"Saudi Arabia", u"Sweden",
    u"Slovenia", u"Slovakia", u"El Salvador", u"Syria", u"Tajikistan", u"Turkmenistan", u"Turkey", u"Ukraine",
    u"United States", u"Uzbekistan", u"Venezuela", u"Egypt", u"Honduras", u"Guatemala", u"Canada", u"Cuba",
    u"Kuwait", u"Malaysia", u"Morocco", u"Mexico", u"Nicaragua", u"Panama", u"Paraguay", u"South Korea",
    u"Uruguay", u"Vietnam", u"South Africa", u"Israel",
} };

// The Russian column uses the same order as the others. Because the codes are only partly sorted,
// finding a country by code means scanning the column, since an ordered search cannot be relied
// on.
const TCountryColumn CountryNamesRU { {
    u"ОАЭ", u"Албания", u"Армения", u"Аргентина", u"Австрия", u"Азербайджан", u"Босния и Герцеговина",
    u"Бангладеш", u"Бельгия", u"Болгария", u"Боливия", u"Бразилия", u"Беларусь", u"Швейцария", u"Чили",
    u"Китай", u"Колумбия", u"Коста-Рика", u"Чехия", u"Германия", u"Дания", u"Доминиканская Республика",
    u"Алжир", u"Эквадор", u"Эстония", u"Испания", u"Финляндия", u"Франция", u"Великобритания", u"Грузия",
    u"Греция", u"Гонконг", u"Хорватия", u"Венгрия", u"Индонезия", u"Ирландия", u"Индия", u"Ирак", u"Иран",
    u"Исландия", u"Италия", u"Киргизия", u"Казахстан", u"Литва", u"Люксембург", u"Латвия", u"Молдавия",
    u"Черногория", u"Нидерланды", u"Норвегия", u"Новая Зеландия", u"Перу", u"Пакистан", u"Польша",
    u"Португалия", u"Катар", u"Румыния", u"Сербия", u"Россия", u"Саудовская Аравия", u"Швеция", u"Словения",
    u"Словакия", u"Сальвадор", u"Сирия", u"Таджикистан", u"Туркмения", u"Турция", u"Украина", u"США",
    u"Узбекистан", u"Венесуэла", u"Египет", u"Гондурас", u"Гватемала", u"Канада", u"Куба", u"Кувейт",
    u"Малайзия", u"Марокко", u"Мексика", u"Никарагуа", u"Панама", u"Парагвай", u"Южная Корея", u"Уругвай",
    u"Вьетнам", u"ЮАР", u"Израиль",
} };
