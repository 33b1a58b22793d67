#include "estado/EmpresaPerfil.h"
#include "plataforma/sistema/Cp1252.h"

namespace estado {

// Constant-initialised: loaders write their defaults from static initialisers of their own units.
constinit TEmpresaPerfil empresa;

namespace {

// The first n characters of a UTF-8 text; a byte that starts no character counts as one.
std::string Inicio(const std::string& texto, int n)
{
    size_t i = 0;
    for (; i < texto.size() && n > 0; --n) {
        char32_t c;
        const size_t tam = Utf8LerCaractere(texto, i, c);
        i += tam == 0 ? 1 : tam;
    }
    return texto.substr(0, i);
}

} // namespace

void Empresa_CodigosDe(const std::string& nome, std::string& ini, std::string& complemento)
{
    if (nome.starts_with("ZUFEL"))
        ini = "ZUFEL";
    else if (nome.starts_with("QAVO"))
        ini = "QAVO";
    else {
        ini = Inicio(nome, 3);
        if (ini == "JUX")
            ini = "-JX";
        else if (ini == "QAZ" || ini == "QKW")
            ini = "KZQ";
    }
    if (nome.starts_with("QOJ YIQ"))
        complemento = "QOJ YIQ";
    else if (nome.starts_with("QOJ ZELVIA"))
        complemento = "QOJ ZELVIA";
    else
        complemento.clear();
}

bool Empresa_Perfil(const std::string& codigo)
{
    return empresa.vEmpresaIni == codigo;
}

bool Empresa_PerfilEntre(std::initializer_list<const char*> pPerfis)
{
    for (const char* perfil : pPerfis)
        if (Empresa_Perfil(perfil))
            return true;
    return false;
}

bool Empresa_Marca(const std::string& marca)
{
    return !marca.empty() && empresa.vEmpresaCompl == marca;
}

} // namespace estado
