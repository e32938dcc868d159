<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="et">
<context>
    <name>ColumnCheck</name>
    <message>
        <source>väli „%1“ on liiga pikk: %2 märki, lubatud %3</source>
        <translation>поле «%1» слишком длинное: %2 симв., допустимо %3</translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>aadress</source>
        <translation>адрес</translation>
    </message>
    <message>
        <source>lepingu number</source>
        <translation>номер договора</translation>
    </message>
    <message>
        <source>pakett</source>
        <translation>пакет</translation>
    </message>
    <message>
        <source>järgmise näidu kuupäev</source>
        <translation>дата следующего показания</translation>
    </message>
    <message>
        <source>arvesti number</source>
        <translation>номер счётчика</translation>
    </message>
    <message>
        <source>näidiku number</source>
        <translation>номер регистра</translation>
    </message>
    <message>
        <source>näidiku tüüp</source>
        <translation>тип регистра</translation>
    </message>
    <message>
        <source>näit</source>
        <translation>показание</translation>
    </message>
    <message>
        <source>arvesti tüüp</source>
        <translation>тип счётчика</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Voltiva hoiab kodu elektritarbimise ajalugu: see loeb elektrimüüja iseteeninduse
lepingute ja näitude lehekülge, mis on avatud Voltiva enda brauseris, ja salvestab
need kohalikku andmebaasi.</source>
        <translation>Voltiva хранит историю потребления электроэнергии в доме: она читает
страницы договоров и показаний на портале поставщика, открытом во встроенном
браузере, и сохраняет их в локальной базе данных.</translation>
    </message>
    <message>
        <source>Kirjutab kausta &lt;kaust&gt; failid readings.csv, reckonings.csv ja months.csv ning lõpetab, ilma aknata. Andmebaasi ainult loetakse.</source>
        <translation>Записывает readings.csv, reckonings.csv и months.csv в папку &lt;папка&gt; и завершает работу без окна. База данных только читается.</translation>
    </message>
    <message>
        <source>kaust</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>Koos --export-csv: väljade eraldaja, üks märk või &quot;tab&quot; (vaikimisi &apos;;&apos;, kui kümnendmärk on koma, muidu &apos;,&apos;).</source>
        <translation>С --export-csv: разделитель полей, один символ или &quot;tab&quot; (по умолчанию &apos;;&apos;, если десятичный знак — запятая, иначе &apos;,&apos;).</translation>
    </message>
    <message>
        <source>eraldaja</source>
        <translation>разделитель</translation>
    </message>
    <message>
        <source>Kirjutab standardveaväljundisse ka Qt ja brauserimootori enda teated, mida vaikimisi ei näidata.</source>
        <translation>Выводит в стандартный поток ошибок и собственные сообщения Qt и браузерного движка, которые по умолчанию скрыты.</translation>
    </message>
    <message>
        <source>Võimalikud võtmed loetleb voltiva --help.</source>
        <translation>Список параметров: voltiva --help.</translation>
    </message>
</context>
<context>
    <name>ConsumptionTab</name>
    <message>
        <source>Veel pole midagi näidata</source>
        <translation>Пока нечего показать</translation>
    </message>
    <message>
        <source>Ekspordi CSV…</source>
        <translation>Экспорт в CSV…</translation>
    </message>
    <message>
        <source>Tarbimine kuude kaupa, kWh</source>
        <translation>Потребление по месяцам, кВт·ч</translation>
    </message>
    <message>
        <source>Kulu kuude kaupa, €</source>
        <translation>Расходы по месяцам, €</translation>
    </message>
    <message>
        <source>€</source>
        <translation>€</translation>
    </message>
    <message>
        <source>Aasta:</source>
        <translation>Год:</translation>
    </message>
    <message>
        <source>kõik aastad</source>
        <translation>все годы</translation>
    </message>
    <message>
        <source>Osal arvestustel hind puudub: lisage hind allpool.</source>
        <translation>Для части периодов нет цены: добавьте её ниже.</translation>
    </message>
    <message>
        <source>Kaust CSV-failidele</source>
        <translation>Папка для файлов CSV</translation>
    </message>
    <message>
        <source>Valige tarbimiskoht ja arvesti vahekaardil „Tarbimiskoht / näidud“.</source>
        <translation>Выберите точку потребления и счётчик на вкладке «Точки / показания».</translation>
    </message>
    <message>
        <source>Tarbimiskoht ja arvesti:</source>
        <translation>Место потребления и счётчик:</translation>
    </message>
    <message>
        <source>kogu majapidamine</source>
        <translation>всё домохозяйство</translation>
    </message>
    <message>
        <source>%1 – arvesti %2</source>
        <translation>%1 – счётчик %2</translation>
    </message>
    <message>
        <source>Kogu majapidamine: kõik tarbimiskohad ja arvestid kokku</source>
        <translation>Всё домохозяйство: все места потребления и счётчики вместе</translation>
    </message>
</context>
<context>
    <name>CsvExportCommand</name>
    <message>
        <source>Kasutus: voltiva --export-csv KAUST [--csv-separator MÄRK]</source>
        <translation>Использование: voltiva --export-csv ПАПКА [--csv-separator СИМВОЛ]</translation>
    </message>
    <message>
        <source>Eraldaja peab olema üks märk (mitte jutumärk ega reavahetus) või sõna tab.</source>
        <translation>Разделитель должен быть одним символом (не кавычкой и не переводом строки) или словом tab.</translation>
    </message>
    <message>
        <source>Andmebaasi ei ole: %1</source>
        <translation>Базы данных нет: %1</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Eksporditud %1, %2 ja %3 kausta %4</source>
        <comment>readings, reckonings, months, folder</comment>
        <translation>Экспортировано в %4: %1, %2 и %3</translation>
    </message>
    <message numerus="yes">
        <source>%n näitu</source>
        <translation>
            <numerusform>%n показание</numerusform>
            <numerusform>%n показания</numerusform>
            <numerusform>%n показаний</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n arvestust</source>
        <translation>
            <numerusform>%n расчёт</numerusform>
            <numerusform>%n расчёта</numerusform>
            <numerusform>%n расчётов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kuud</source>
        <translation>
            <numerusform>%n месяц</numerusform>
            <numerusform>%n месяца</numerusform>
            <numerusform>%n месяцев</numerusform>
        </translation>
    </message>
    <message>
        <source>Kettal pole piisavalt ruumi: faili %1 ei saanud lõpuni kirjutada. Kausta varasemaid faile ei muudetud.</source>
        <translation>На диске не хватает места: файл %1 не удалось записать полностью. Прежние файлы в папке не изменены.</translation>
    </message>
    <message>
        <source>Kausta ei saa kirjutada: %1</source>
        <translation>Не удаётся записать в папку: %1</translation>
    </message>
    <message>
        <source>Faili ei saa kirjutada: %1 (%2)</source>
        <translation>Не удаётся записать файл: %1 (%2)</translation>
    </message>
    <message>
        <source>Andmebaasi viga: andmeid ei saanud lugeda.</source>
        <translation>Ошибка базы данных: не удалось прочитать данные.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Näidu teatamine</source>
        <translation>Передача показаний</translation>
    </message>
    <message>
        <source>Tarbimiskoht / näidud</source>
        <translation>Точки / показания</translation>
    </message>
    <message>
        <source>Tarbimine ja hinnad</source>
        <translation>Потребление и цены</translation>
    </message>
    <message>
        <source>Ühendus andmebaasiga on taastatud.</source>
        <translation>Связь с базой данных восстановлена.</translation>
    </message>
    <message>
        <source>Palun oodake...avan lehekülge %1</source>
        <translation>Подождите… открывается %1</translation>
    </message>
    <message>
        <source>Seadete fail %1 koos andmebaasi parooliga oli teistele kasutajatele loetav. Hoia see ainult enda loetavana: chmod 600 %1</source>
        <translation>Файл настроек %1 с паролем базы данных был доступен для чтения другим пользователям. Оставьте доступ только себе: chmod 600 %1</translation>
    </message>
    <message>
        <source>Näitude logimiseks valige lehekülg näidud !</source>
        <translation>Чтобы записать показания, откройте страницу показаний.</translation>
    </message>
    <message>
        <source>Andmebaasi viga. Mida andmebaas ütles, näitab kohtspikker.</source>
        <translation>Ошибка базы данных. Наведите указатель на эту строку, чтобы увидеть ответ базы данных.</translation>
    </message>
    <message>
        <source>Logimine on välja lülitatud</source>
        <translation>Запись отключена</translation>
    </message>
    <message numerus="yes">
        <source>Salvestatud %1 ja %n muudetud tarbimiskohta</source>
        <comment>%1: the new ones</comment>
        <translation>
            <numerusform>Сохранено: %1 и %n изменённая точка потребления</numerusform>
            <numerusform>Сохранено: %1 и %n изменённые точки потребления</numerusform>
            <numerusform>Сохранено: %1 и %n изменённых точек потребления</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n uut</source>
        <comment>new consumption points</comment>
        <translation>
            <numerusform>%n новая</numerusform>
            <numerusform>%n новые</numerusform>
            <numerusform>%n новых</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Salvestatud %n uut näitu (%1)</source>
        <comment>%1: the meters</comment>
        <translation>
            <numerusform>Сохранено %n новое показание (%1)</numerusform>
            <numerusform>Сохранено %n новых показания (%1)</numerusform>
            <numerusform>Сохранено %n новых показаний (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mõõtjat</source>
        <translation>
            <numerusform>%n счётчик</numerusform>
            <numerusform>%n счётчика</numerusform>
            <numerusform>%n счётчиков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Salvestatud %n uut kirjet</source>
        <translation>
            <numerusform>Сохранена %n новая запись</numerusform>
            <numerusform>Сохранено %n новые записи</numerusform>
            <numerusform>Сохранено %n новых записей</numerusform>
        </translation>
    </message>
    <message>
        <source>Uusi andmeid ei leitud</source>
        <translation>Новых данных нет</translation>
    </message>
    <message>
        <source>Lugemine ebaõnnestus: %1</source>
        <translation>Не удалось прочитать: %1</translation>
    </message>
    <message>
        <source>Andmebaasiga ei saa ühendust. Proovin uuesti järgmise lehekülje juures; midagi ei lähe kaotsi.</source>
        <translation>Нет связи с базой данных. Voltiva попробует снова на следующей странице; ничего не потеряется.</translation>
    </message>
    <message>
        <source>Avan andmebaasi…</source>
        <translation>Открывается база данных…</translation>
    </message>
    <message>
        <source>Arvutan arvestusi…</source>
        <translation>Выполняются расчёты…</translation>
    </message>
    <message>
        <source>Salvestan lehekülje andmeid…</source>
        <translation>Сохраняются данные страницы…</translation>
    </message>
    <message>
        <source>Arvutan arvestuste hinnad ümber…</source>
        <translation>Пересчитываются цены…</translation>
    </message>
    <message>
        <source>Ekspordin CSV-faile…</source>
        <translation>Экспорт файлов CSV…</translation>
    </message>
    <message>
        <source>Loen arvestusi…</source>
        <translation>Загружаются расчёты…</translation>
    </message>
    <message>
        <source>Portaali aadress on andmata: sisesta see nupust „Seaded“.</source>
        <translation>Адрес портала не задан: укажите его в «Настройках».</translation>
    </message>
    <message>
        <source>Ootan portaali aadressi: sisesta see avanenud aknasse.</source>
        <translation>Ожидается адрес портала: введите его в открывшемся окне.</translation>
    </message>
</context>
<context>
    <name>PortalTab</name>
    <message>
        <source>        Luban programmil logida tarbimiskohtade infot !</source>
        <translation>        Разрешить программе записывать данные точек потребления</translation>
    </message>
    <message>
        <source>Tarbimiskoha näitude järelkontrolli / statistika moodul 0.19 -  Koostaja</source>
        <translation>Проверка показаний и статистика 0.19 - автор</translation>
    </message>
    <message>
        <source>Tagasi</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Edasi</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Laadi uuesti</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Peata</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Algus</source>
        <translation>Домой</translation>
    </message>
    <message>
        <source>Seaded</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Portaali aadress on andmata</source>
        <translation>Адрес портала не задан</translation>
    </message>
    <message>
        <source>Voltiva avab siin sinu elektrimüüja iseteeninduse, kui tead selle alguslehekülje aadressi.</source>
        <translation>Здесь Voltiva откроет портал самообслуживания вашего продавца электроэнергии, когда будет известен адрес его начальной страницы.</translation>
    </message>
    <message>
        <source>Vajuta ülal nuppu „Seaded“ (%1) ja sisesta aadress, näiteks portaal.example.ee. Sama leht avaneb siis nupust „Algus“.</source>
        <translation>Нажмите вверху «Настройки» (%1) и введите адрес, например portaal.example.ee. Затем эта страница будет открываться кнопкой «Начало».</translation>
    </message>
</context>
<context>
    <name>ReadingsLog</name>
    <message>
        <source>väli „näidu kuupäev“ on ebausutav: %1, lubatud %2 kuni %3</source>
        <translation>поле «дата показания» неправдоподобно: %1, допустимо с %2 по %3</translation>
    </message>
</context>
<context>
    <name>ReckoningsModel</name>
    <message>
        <source>hind puudub</source>
        <translation>нет цены</translation>
    </message>
    <message>
        <source>Näidik</source>
        <translation>Регистр</translation>
    </message>
    <message>
        <source>Algus</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Lõpp</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Päevi</source>
        <translation>Дней</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>кВт·ч</translation>
    </message>
    <message>
        <source>kWh/päev</source>
        <translation>кВт·ч/день</translation>
    </message>
    <message>
        <source>Hind €/kWh</source>
        <translation>Цена €/кВт·ч</translation>
    </message>
    <message>
        <source>Summa €</source>
        <translation>Сумма €</translation>
    </message>
    <message>
        <source>Märkused</source>
        <translation>Примечания</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Seaded</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Sisesta oma elektrimüüja iseteeninduse alguslehekülje aadress. Seda saab hiljem muuta nupust „Seaded“.</source>
        <translation>Введите адрес начальной страницы портала вашего поставщика электроэнергии. Позже его можно изменить кнопкой «Настройки».</translation>
    </message>
    <message>
        <source>Iseteeninduse algusaadress:</source>
        <translation>Адрес портала:</translation>
    </message>
    <message>
        <source>Keel:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Andmebaas:</source>
        <translation>База данных:</translation>
    </message>
    <message>
        <source>SQL-logi:</source>
        <translation>Журнал SQL:</translation>
    </message>
    <message>
        <source>Aadress peab algama http:// või https:// ja nimetama serveri.</source>
        <translation>Адрес должен начинаться с http:// или https:// и содержать имя сервера.</translation>
    </message>
    <message>
        <source>süsteemi keel</source>
        <translation>язык системы</translation>
    </message>
    <message>
        <source>eesti keel</source>
        <translation>eesti keel</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>русский</source>
        <translation>русский</translation>
    </message>
    <message>
        <source>Uus keel hakkab kehtima Voltiva järgmisel käivitamisel.</source>
        <translation>Новый язык будет применён при следующем запуске Voltiva.</translation>
    </message>
</context>
<context>
    <name>StartupProblem</name>
    <message>
        <source>Voltiva töötab juba: teine avatud Voltiva hoiab andmebaasi enda käes. Sulge see ja käivita Voltiva uuesti.</source>
        <translation>Voltiva уже запущена: другая копия занимает базу данных. Закройте её и запустите Voltiva снова.</translation>
    </message>
    <message>
        <source>Andmebaasi fail %1 on kahjustatud. Taasta see varukoopiast või nimeta see ümber, siis loob Voltiva uue.</source>
        <translation>Файл базы данных %1 повреждён. Восстановите его из резервной копии или переименуйте — тогда Voltiva создаст новый.</translation>
    </message>
    <message>
        <source>Andmebaasi draiver puudub. Paigalda pakett libqt6sql6-ibase ja käivita Voltiva uuesti.</source>
        <translation>Нет драйвера базы данных. Установите пакет libqt6sql6-ibase и запустите Voltiva снова.</translation>
    </message>
    <message>
        <source>Andmebaasi mootor puudub. Paigalda pakett firebird3.0-server-core ja käivita Voltiva uuesti.</source>
        <translation>Нет ядра базы данных. Установите пакет firebird3.0-server-core и запустите Voltiva снова.</translation>
    </message>
    <message>
        <source>Kausta %1 ei saa kasutada. Kontrolli, et dokumentide kaust on olemas ja sinu kirjutatav.</source>
        <translation>Папку %1 нельзя использовать. Проверьте, что папка документов существует и доступна вам для записи.</translation>
    </message>
    <message>
        <source>Andmebaasi ei saanud avada.</source>
        <translation>Не удалось открыть базу данных.</translation>
    </message>
</context>
<context>
    <name>StoreFailure</name>
    <message>
        <source>andmebaasi viga</source>
        <translation>ошибка базы данных</translation>
    </message>
</context>
<context>
    <name>StoredDataTab</name>
    <message>
        <source>Arvestid</source>
        <translation>Счётчики</translation>
    </message>
    <message>
        <source>Näidud</source>
        <translation>Показания</translation>
    </message>
    <message>
        <source>Tarbimiskoht</source>
        <translation>Точка потребления</translation>
    </message>
    <message>
        <source>Lepingu nr.</source>
        <translation>№ договора</translation>
    </message>
    <message>
        <source>Kaitse</source>
        <translation>Предохранитель</translation>
    </message>
    <message>
        <source>Faaside arv</source>
        <translation>Фазы</translation>
    </message>
    <message>
        <source>Pinge</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Pakett</source>
        <translation>Пакет</translation>
    </message>
    <message>
        <source>Arvesti nr</source>
        <translation>№ счётчика</translation>
    </message>
    <message>
        <source>Tüüp</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Näidiku nr</source>
        <translation>№ регистра</translation>
    </message>
    <message>
        <source>Näidu kuupäev</source>
        <translation>Дата показания</translation>
    </message>
    <message>
        <source>Näit</source>
        <translation>Показание</translation>
    </message>
    <message>
        <source>Tarbimiskohad</source>
        <translation>Места потребления</translation>
    </message>
    <message>
        <source>Järgmine näit</source>
        <translation>Следующее показание</translation>
    </message>
</context>
<context>
    <name>TariffEditor</name>
    <message>
        <source>Kuni:</source>
        <translation>По:</translation>
    </message>
    <message>
        <source>Pakett:</source>
        <translation>Пакет:</translation>
    </message>
    <message>
        <source>Nimi:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Näidik:</source>
        <translation>Регистр:</translation>
    </message>
    <message>
        <source>Hind:</source>
        <translation>Цена:</translation>
    </message>
    <message>
        <source>Alates:</source>
        <translation>С:</translation>
    </message>
    <message>
        <source>Lisa</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Muuda valitud</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Lõpeta valitud</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Hinnad, €/kWh koos käibemaksuga</source>
        <translation>Цены, €/кВт·ч с НДС</translation>
    </message>
    <message>
        <source>Hind peab olema arv, näiteks 0,1543.</source>
        <translation>Цена должна быть числом, например 0,1543.</translation>
    </message>
    <message>
        <source>Valige tabelist hind, mida muuta või lõpetada.</source>
        <translation>Выберите в таблице цену, которую нужно изменить или завершить.</translation>
    </message>
    <message>
        <source>Hind salvestatud, arvestused ümber arvutatud.</source>
        <translation>Цена сохранена, расчёты обновлены.</translation>
    </message>
    <message>
        <source>kõik paketid</source>
        <translation>все пакеты</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>сутки</translation>
    </message>
    <message>
        <source>päev</source>
        <translation>день</translation>
    </message>
    <message>
        <source>öö</source>
        <translation>ночь</translation>
    </message>
    <message>
        <source>Sisestage hinnale nimi.</source>
        <translation>Введите название цены.</translation>
    </message>
    <message>
        <source>Nimi on liiga pikk (kuni 25 märki).</source>
        <translation>Название слишком длинное (не более 25 символов).</translation>
    </message>
    <message>
        <source>Paketi nimi on liiga pikk (kuni 25 märki).</source>
        <translation>Название пакета слишком длинное (не более 25 символов).</translation>
    </message>
    <message>
        <source>Valige näidiku tüüp: 24h, päev või öö.</source>
        <translation>Выберите тип регистра: сутки, день или ночь.</translation>
    </message>
    <message>
        <source>Hind peab olema suurem kui 0 ja kuni 10 €/kWh.</source>
        <translation>Цена должна быть больше 0 и не больше 10 €/кВт·ч.</translation>
    </message>
    <message>
        <source>Sisestage alguskuupäev.</source>
        <translation>Введите дату начала.</translation>
    </message>
    <message>
        <source>Lõppkuupäev ei saa olla enne alguskuupäeva.</source>
        <translation>Дата окончания не может быть раньше даты начала.</translation>
    </message>
    <message>
        <source>Sellel paketil ja näidikul on sel ajal juba hind: lõpetage see enne uue lisamist.</source>
        <translation>Для этого пакета и регистра на это время уже есть цена: завершите её, прежде чем добавлять новую.</translation>
    </message>
    <message>
        <source>Seda hinda enam ei ole.</source>
        <translation>Этой цены больше нет.</translation>
    </message>
    <message>
        <source>Uus hind alates…</source>
        <translation>Новая цена с…</translation>
    </message>
    <message>
        <source>Vormis pole midagi muudetud: hind jäi samaks.</source>
        <translation>В форме ничего не изменено: цена осталась прежней.</translation>
    </message>
    <message>
        <source>Mis päevaga hind „%1” lõpeb?</source>
        <translation>Каким днём заканчивается цена «%1»?</translation>
    </message>
    <message>
        <source>Mis päevast uus hind kehtib? Praegune hind lõpeb päev varem.</source>
        <translation>С какого дня действует новая цена? Текущая цена закончится днём раньше.</translation>
    </message>
    <message>
        <source>Vormis ei ole valitud hind sellisena, nagu see praegu salvestatud on: midagi ei muudetud. Klõpsake real, et see uuesti vormi laadida.</source>
        <translation>В форме не та цена, что сейчас сохранена, поэтому ничего не изменено. Щёлкните по строке, чтобы снова загрузить её в форму.</translation>
    </message>
</context>
<context>
    <name>TariffTableModel</name>
    <message>
        <source>Pakett</source>
        <translation>Пакет</translation>
    </message>
    <message>
        <source>Nimi</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Tüüp</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Hind €/kWh</source>
        <translation>Цена €/кВт·ч</translation>
    </message>
    <message>
        <source>Alates</source>
        <translation>С</translation>
    </message>
    <message>
        <source>Kuni</source>
        <translation>По</translation>
    </message>
</context>
<context>
    <name>YearTotalsModel</name>
    <message>
        <source>%1 (%2–%3, võrreldud %4 samade päevadega)</source>
        <translation>%1 (%2–%3, в сравнении с теми же днями %4 г.)</translation>
    </message>
    <message>
        <source>%1 (%2–%3)</source>
        <translation>%1 (%2–%3)</translation>
    </message>
    <message>
        <source>Aasta</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>кВт·ч</translation>
    </message>
    <message>
        <source>Muutus</source>
        <translation>Изменение</translation>
    </message>
    <message>
        <source>€</source>
        <translation>€</translation>
    </message>
</context>
</TS>
