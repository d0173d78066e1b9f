# SPDX-License-Identifier: GPL-3.0-or-later
'''A UDisks2 service with card readers, for python-dbusmock (the "-t" template option).

Tests put cards in and pull them out through the mock interface, which sends the signals the
real service sends, and read back which Eject steps were called, in order.
'''

import dbus

from dbusmock import MOCK_IFACE, mockobject

BUS_NAME = 'org.freedesktop.UDisks2'
MAIN_OBJ = '/org/freedesktop/UDisks2'
MAIN_IFACE = 'org.freedesktop.UDisks2.Manager'
SYSTEM_BUS = True
IS_OBJECT_MANAGER = True

MANAGER_IFACE = 'org.freedesktop.DBus.ObjectManager'
BLOCK_IFACE = 'org.freedesktop.UDisks2.Block'
FILESYSTEM_IFACE = 'org.freedesktop.UDisks2.Filesystem'
DRIVE_IFACE = 'org.freedesktop.UDisks2.Drive'


def load(mock, _parameters):
    mock.steps = []


def drive_path(name):
    return '/org/freedesktop/UDisks2/drives/' + name


def block_path(name):
    return '/org/freedesktop/UDisks2/block_devices/' + name


def manager():
    return mockobject.objects[MAIN_OBJ]


def unmount(block, _options):
    name = block.__dbus_object_path__.rsplit('/', 1)[1]
    if block.busy:
        raise dbus.exceptions.DBusException('Error unmounting: target is busy',
                                            name='org.freedesktop.UDisks2.Error.DeviceBusy')
    manager().steps.append('Unmount ' + name)
    block.UpdateProperties(FILESYSTEM_IFACE, {
        'MountPoints': dbus.Array([], signature='ay', variant_level=1)})


def power_off(drive, _options):
    manager().steps.append('PowerOff ' + drive.__dbus_object_path__.rsplit('/', 1)[1])


@dbus.service.method(MOCK_IFACE, in_signature='ssaybbbas', out_signature='')
def AddCard(self, name, label, mount_point, read_only, can_power_off, busy, left_out):
    '''A card reader with a FAT card in it, mounted at mount_point (bytes, without the NUL).

    The properties named in left_out are missing from its drive, block and file system, as a
    reader's driver that does not report them leaves them out.'''
    drive = {
        'Removable': dbus.Boolean(True, variant_level=1),
        'MediaRemovable': dbus.Boolean(True, variant_level=1),
        'CanPowerOff': dbus.Boolean(can_power_off, variant_level=1),
    }
    block = {
        'Drive': dbus.ObjectPath(drive_path(name), variant_level=1),
        'IdType': dbus.String('vfat', variant_level=1),
        'IdLabel': dbus.String(label, variant_level=1),
        'Size': dbus.UInt64(7948206080, variant_level=1),
        'ReadOnly': dbus.Boolean(read_only, variant_level=1),
    }
    point = dbus.ByteArray(bytes(mount_point) + b'\0')
    file_system = {'MountPoints': dbus.Array([point], signature='ay', variant_level=1)}
    for properties in (drive, block, file_system):
        for key in left_out:
            properties.pop(key, None)
    self.AddObject(drive_path(name), DRIVE_IFACE, drive, [('PowerOff', 'a{sv}', '', power_off)])
    self.AddObject(block_path(name), BLOCK_IFACE, block, [])
    card = mockobject.objects[block_path(name)]
    card.busy = busy
    card.AddProperties(FILESYSTEM_IFACE, file_system)
    card.AddMethods(FILESYSTEM_IFACE, [('Unmount', 'a{sv}', '', unmount)])
    for path, interfaces in ((drive_path(name), {DRIVE_IFACE: drive}),
                             (block_path(name), {BLOCK_IFACE: block,
                                                 FILESYSTEM_IFACE: file_system})):
        self.EmitSignal(MANAGER_IFACE, 'InterfacesAdded', 'oa{sa{sv}}',
                        [dbus.ObjectPath(path), interfaces])


@dbus.service.method(MOCK_IFACE, in_signature='s', out_signature='')
def RemoveCard(self, name):
    '''The card pulled out together with its reader.'''
    for path, interfaces in ((block_path(name), [BLOCK_IFACE, FILESYSTEM_IFACE]),
                             (drive_path(name), [DRIVE_IFACE])):
        self.RemoveObject(path)
        self.EmitSignal(MANAGER_IFACE, 'InterfacesRemoved', 'oas',
                        [dbus.ObjectPath(path), interfaces])


@dbus.service.method(MOCK_IFACE, in_signature='', out_signature='as')
def EjectSteps(self):
    '''The Unmount and PowerOff calls that succeeded, in order, with the card's name.'''
    return self.steps
