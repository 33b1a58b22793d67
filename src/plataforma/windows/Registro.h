// Registro.h - the station's registry key, kept in a per-user INI file.
//
// The key "\Software\Quintorra\Mervan" of HKEY_CURRENT_USER is the top of the file ([General]); its subkeys are
// the file's groups. Any other key of the hive lives in the group "HKEY_CURRENT_USER" under its own path.
// Key and value names are found without regard to case, as on the registry. The station key exists when the
// file does; a write to any key creates the file, and an empty subkey is not kept.
//
// The file keeps no types: a value is text, and reads as an integer, Boolean or real when its text is one.
//   ReadString of a missing value gives "" (a missing text reads as empty).
//   ReadInteger, ReadBool and ReadFloat of a missing value, or of a text that is not of their kind, raise
//   ERegistryException naming the value; callers with a default test ValueExists first.
//   WriteBool writes 1 or 0; ReadBool takes any integer (non-zero is true) and also "true"/"false".
//   ReadFloat and WriteFloat use the dot as decimal separator.
// An unquoted text with commas in a hand-written file reads back with its items joined by ", ".
#pragma once
#include "plataforma/sistema/Excecoes.h"
#include <memory>
#include <string>
#include <vector>

class QSettings;

class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

using HKEY = int;
inline constexpr HKEY HKEY_CURRENT_USER = 1;

// The INI file in force: MERVAN_CONFIG when set, else "<user config folder>/Quintorra/Mervan.conf".
std::string Registro_Arquivo();

// The station's own key, the top of the file.
inline constexpr const char* kRegistro_ChaveEstacao = "\\Software\\Quintorra\\Mervan";

// A text value of the station key, trimmed; padrao when it is missing, blank or the
// file cannot be read.
std::string Registro_EstacaoTexto(const std::string& nome, const std::string& padrao);

class TRegistry {
public:
    TRegistry();
    ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    HKEY RootKey() const { return m_raiz; }
    // Only HKEY_CURRENT_USER has a store here; another root makes every OpenKey fail.
    void RootKey(HKEY raiz);

    // A key starting with "\" is taken from the root, any other from the key open now.
    bool OpenKey(const std::string& chave, bool criar);
    bool OpenKeyReadOnly(const std::string& chave);
    void CloseKey();
    bool KeyExists(const std::string& chave);
    // Path of the open key from the root, without the leading "\"; "" when none is open.
    std::string CurrentPath() const { return m_caminho; }

    bool ValueExists(const std::string& nome);
    bool DeleteValue(const std::string& nome);
    std::vector<std::string> GetValueNames();
    std::vector<std::string> GetKeyNames();

    std::string ReadString(const std::string& nome);
    int ReadInteger(const std::string& nome);
    bool ReadBool(const std::string& nome);
    double ReadFloat(const std::string& nome);

    void WriteString(const std::string& nome, const std::string& valor);
    void WriteInteger(const std::string& nome, int valor);
    void WriteBool(const std::string& nome, bool valor);
    void WriteFloat(const std::string& nome, double valor);

private:
    bool Abrir(const std::string& chave, bool criar, bool soLeitura);
    QSettings& Arquivo();
    std::string NomeGravado(const std::string& nome);
    void Gravar(const std::string& nome, const std::string& texto);

    HKEY m_raiz = HKEY_CURRENT_USER;
    std::string m_caminho;                 // registry path of the open key
    std::vector<std::string> m_grupo;      // its group in the file, names as stored
    bool m_soLeitura = false;
    std::unique_ptr<QSettings> m_arquivo;
};
