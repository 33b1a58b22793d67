// uNFContigencia.cpp
#include "nfe/uNFContigencia.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaFormsDialogs.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/InstanciaUnica.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Processos.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <QCoreApplication>
#include <filesystem>

namespace nfe {

std::string vAcompanhamento_Pasta;

void NFContigencia_Iniciar(TForm* pForm) { Acompanhamento_Executar(pForm); }

void NFContigencia_Reiniciar(TForm* pForm) { Acompanhamento_Executar(pForm); }

void NFContigencia_Parar(TForm*) {}

void NFContigencia_Finalizar(TForm*, bool) {}

bool Acompanhamento_Executar(TForm*)
{
    if (!shell::vCfg_NFCe)
        return false;
    {
        // Its lock taken here means no copy runs; it is let go at once for the copy started below.
        TInstanciaUnica trava(cAcompanhamentoPrograma);
        if (!trava.Adquirir())
            return false;
    }
    const std::string pasta =
        vAcompanhamento_Pasta.empty() ? QCoreApplication::applicationDirPath().toStdString() : vAcompanhamento_Pasta;
    const std::filesystem::path programa = std::filesystem::path(pasta) / cAcompanhamentoPrograma;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(programa, ec))
        return false;
    return Processo_IniciarSolto(programa.string(), {}, pasta);
}

std::vector<std::string> ModuloExterno_Argumentos(TIBCConnection& pConexao, int pCodUsuario,
                                                  const std::string& pParametros)
{
    const std::string banco = pConexao.Database();
    const size_t barra = banco.find_last_of("\\/");
    const std::string pasta = barra == std::string::npos ? "" : banco.substr(0, barra);
    return {pConexao.Server(),
            pasta,
            pConexao.Username(),
            pConexao.Password(),
            shell::vModoPrograma,
            estado::empresa.vEmpresaIni,
            shell::vCfg_LOJA,
            std::to_string(shell::vCodUsr),
            std::to_string(pCodUsuario),
            pParametros};
}

bool ModuloExterno_Executar(core::TPerguntas& pPerguntas, TForm* pPrincipal, TIBCConnection& pConexao,
                            const std::string& pPrograma, int pCodUsuario, const std::string& pParametros,
                            int pShowMode)
{
    struct TReabilitar {
        TForm* f;
        ~TReabilitar()
        {
            Application->ProcessMessages();
            if (f) {
                f->Enabled(true);
                f->BringToFront();
            }
        }
    } reabilitar{pPrincipal};
    if (pPrincipal)
        pPrincipal->Enabled(false);
    const std::string pasta = "C:\\Mervan\\Mod\\";
    core::Pasta_Criar(pasta, true, false, 1);
    // The program name stays a name: a folder in it never leaves the generators' folder.
    const std::string nome = std::filesystem::path(Trim(pPrograma)).filename().string();
    return ModuloExterno_ExecutarComando(pPerguntas, nome.empty() ? "" : pasta + nome,
                                         ModuloExterno_Argumentos(pConexao, pCodUsuario, pParametros), pShowMode);
}

bool ModuloExterno_ExecutarComando(core::TPerguntas& pPerguntas, const std::string& pPrograma,
                                   const std::vector<std::string>& pArgumentos, int)
{
    if (Trim(pPrograma).empty()) {
        pPerguntas.Informacao("Erro ao executar,\r\né necessário informar o programa a ser aberto!", core::cCaixaPadrao);
        return false;
    }
    const ResultadoProcesso r = Processo_ExecutarEsperar(Processo_Programa(Trim(pPrograma)), pArgumentos);
    if (r.estado == ResultadoProcesso::Terminou && r.codigo == 0)
        return true;
    pPerguntas.Informacao("Erro ao executar o programa.", core::cCaixaPadrao);
    return false;
}

} // namespace nfe
