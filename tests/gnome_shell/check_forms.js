// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// Loads one part of one form of the built extension in gjs, as its shell would: the ES modules
// of GNOME Shell 45 and later against stubs of the shell's modules (G_RESOURCE_OVERLAYS puts
// them where the shell's resources are), or the `imports` form of 43 and 44 through the same
// legacy importer and folder layout the shell uses. The settings windows are worked as a person
// would. Each part runs in a gjs of its own: Shell 43's St needs GTK 3, the settings GTK 4.
//
//     gjs -m check_forms.js extension|prefs|legacy-prefs <extension folder> <legacy stubs>

import Gio from 'gi://Gio';
import System from 'system';

const [form, folder, legacyStubs] = ARGV;
const dir = Gio.File.new_for_path(folder);
const [, metadataBytes] = dir.get_child('metadata.json').load_contents(null);
const metadata = JSON.parse(new TextDecoder().decode(metadataBytes));

function check(condition, message) {
    if (!condition) {
        printerr(`FAIL (${form}): ${message}`);
        System.exit(1);
    }
}

let Adw, Gtk;

function widgets(root, type) {
    const found = [];
    for (let child = root.get_first_child(); child; child = child.get_next_sibling()) {
        if (child instanceof type)
            found.push(child);
        found.push(...widgets(child, type));
    }
    return found;
}

function events(settings) {
    return JSON.stringify(settings.get_strv('events'));
}

// Names go in through the entry row and out through each row's button, and only names that
// `tarrowby --name` takes, once each, reach the settings.
function workSettingsWindow(fill, settings) {
    settings.set_strv('events', []);
    const window = new Adw.PreferencesWindow();
    fill(window);
    check(window.visible_page, 'the settings window has no page');
    const [entry] = widgets(window, Adw.EntryRow);
    check(entry, 'the page has no entry row');

    const cases = [
        ['holiday', '["holiday"]', false],
        ['  birthday ', '["holiday","birthday"]', false],
        ['a/b', '["holiday","birthday"]', true],
        ['..', '["holiday","birthday"]', true],
        ['tarrowby', '["holiday","birthday"]', true],
        ['holiday', '["holiday","birthday"]', true],
    ];
    for (const [typed, wanted, refused] of cases) {
        entry.text = typed;
        entry.emit('apply');
        check(events(settings) === wanted, `after ${typed}: ${events(settings)}, not ${wanted}`);
        check(entry.has_css_class('error') === refused, `${typed} refused: ${!refused}`);
        check(refused === (entry.text === typed), `the entry after ${typed}: ${entry.text}`);
    }

    const rows = widgets(window, Adw.ActionRow).filter(row => row.title === 'holiday');
    check(rows.length === 1, `${rows.length} rows for holiday`);
    widgets(rows[0], Gtk.Button)[0].emit('clicked');
    check(events(settings) === '["birthday"]', `after removing holiday: ${events(settings)}`);
    check(widgets(window, Adw.ActionRow).every(row => row.title !== 'holiday'),
        'the removed name still has a row');

    // Settings changed elsewhere show at once.
    settings.set_strv('events', ['exam']);
    const titles = widgets(window, Adw.ActionRow).map(row => row.title);
    check(JSON.stringify(titles) === '["exam"]', `rows after a change elsewhere: ${titles}`);
    window.destroy();
}

async function checkExtension() {
    const {Extension} = await import('resource:///org/gnome/shell/extensions/extension.js');
    const {default: TarrowbyExtension} = await import(dir.get_child('extension.js').get_uri());
    check(TarrowbyExtension.prototype instanceof Extension,
        'extension.js exports no Extension by default');
    for (const method of ['enable', 'disable']) {
        check(Object.hasOwn(TarrowbyExtension.prototype, method),
            `the extension has no ${method}()`);
    }

    // A name that `tarrowby --name` takes goes into the menu's words as it is, even one that
    // looks like a pattern or a placeholder.
    const {StateTexts} = await import(dir.get_child('lib/stateTexts.js').get_uri());
    const {WatchState} = await import(dir.get_child('lib/eventWatch.js').get_uri());
    const explain = name => new StateTexts(name).explanation(WatchState.REFUSED, '');
    for (const name of ['$&', "a$'b$`c", '$$', '%s']) {
        const wanted = explain('plain').split('“plain”').join(`“${name}”`);
        check(explain(name) === wanted, `for ${name}: ${explain(name)}`);
    }
}

async function startGtk() {
    ({default: Adw} = await import('gi://Adw?version=1'));
    ({default: Gtk} = await import('gi://Gtk?version=4.0'));
    Adw.init();
}

async function checkPreferences() {
    await startGtk();
    const {ExtensionPreferences} =
        await import('resource:///org/gnome/Shell/Extensions/js/extensions/prefs.js');
    const {default: TarrowbyPreferences} = await import(dir.get_child('prefs.js').get_uri());
    check(TarrowbyPreferences.prototype instanceof ExtensionPreferences,
        'prefs.js exports no ExtensionPreferences by default');
    const preferences = new TarrowbyPreferences({...metadata, dir, path: folder});
    workSettingsWindow(window => preferences.fillPreferencesWindow(window),
        preferences.getSettings());
}

async function checkLegacyPreferences() {
    await startGtk();
    imports.searchPath.unshift(legacyStubs);
    imports.searchPath.unshift(dir.get_parent().get_path());
    const ExtensionUtils = imports.misc.extensionUtils;
    ExtensionUtils.setCurrentExtension({
        uuid: metadata.uuid, dir, path: folder, metadata,
        imports: imports[metadata.uuid],
    });
    // The folder prefs/ stands in for the ES module prefs.js, as it does in the shell.
    const prefs = imports[metadata.uuid].prefs;
    check(typeof prefs.init === 'function' && typeof prefs.fillPreferencesWindow === 'function',
        'prefs/__init__.js lacks init() or fillPreferencesWindow()');
    prefs.init(metadata);
    workSettingsWindow(window => prefs.fillPreferencesWindow(window),
        ExtensionUtils.getSettings());
}

const parts = {
    'extension': checkExtension,
    'prefs': checkPreferences,
    'legacy-prefs': checkLegacyPreferences,
};
check(form in parts, `no part ${form}`);
await parts[form]();
print(`PASS (${form})`);
