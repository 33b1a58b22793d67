// TefDedicado.cpp
#include "pagamentos/TefDedicado.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uLojaParametros.h"
#include <filesystem>
#include <fstream>

namespace pagamentos {

namespace {

constexpr int kEsperasGerenciador = 17;
constexpr int kPausaGerenciadorMs = 500;

std::string PrimeiraLinha(const std::string& arquivo)
{
    std::ifstream f(CaminhoReal(arquivo));
    std::string linha;
    std::getline(f, linha);
    if (!linha.empty() && linha.back() == '\r')
        linha.pop_back();
    return linha;
}

std::string PastaDoTipo(long long tipo)
{
    switch (tipo) {
    case 1: return "C:\\CLIENT";
    case 2: return "C:\\HiperTEF";
    default: return "C:\\Tef_Dial";
    }
}

} // namespace

TTefDedicado::TTefDedicado(TComponent* AOwner) : TComponent(AOwner)
{
    Name("TefDedicado");
}

void TTefDedicado::PastaTef(std::string& pPasta) const
{
    pPasta = PastaDoTipo(Tag());
}

void TTefDedicado::NovoID(std::string& pId)
{
    const std::string arquivo = DiretorioDeTrabalho + "\\NSU.tef";
    if (!FileExists(arquivo))
        core::ArquivoTexto_Salvar(arquivo, "0", false);
    pId = std::to_string(core::StrParaInteiroPadrao(PrimeiraLinha(arquivo), 0) + 1);
    core::ArquivoTexto_Salvar(arquivo, pId, false);
}

void TTefDedicado::LeCampo(const std::string& pCampo, int, std::string& pValor) const
{
    pValor.clear();
    std::string pasta;
    PastaTef(pasta);
    std::ifstream f(CaminhoReal(pasta + "\\RESP\\IntPos.001"));
    const std::string chave = pCampo + " = ";
    for (std::string linha; std::getline(f, linha);) {
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        if (linha.rfind(chave, 0) == 0) {
            pValor = linha.substr(chave.size());
            return;
        }
    }
}

void TTefDedicado::NSU(std::string& pValor) const
{
    LeCampo("012-000", 1, pValor);
}

void TTefDedicado::Rede(std::string& pValor) const
{
    LeCampo("010-000", 1, pValor);
}

Currency TTefDedicado::Valor() const
{
    std::string v;
    LeCampo("003-000", 1, v);
    return Currency(core::StrParaInteiroPadrao(v, 0));
}

void TTefDedicado::NCN(const std::string& pId)
{
    std::string pasta, transacao, rede, nsu, finalizacao;
    PastaTef(pasta);
    LeCampo("002-000", 1, transacao);
    Rede(rede);
    NSU(nsu);
    LeCampo("027-000", 1, finalizacao);
    core::ArquivoTexto_Salvar(pasta + "\\REQ\\IntPos.001",
                              "000-000 = NCN\r\n001-000 = " + pId + "\r\n002-000 = " + transacao + "\r\n010-000 = " +
                                  rede + "\r\n012-000 = " + nsu + "\r\n027-000 = " + finalizacao + "\r\n999-999 = 0\r\n",
                              false);
}

void TTefDedicado::TerminaTransacaoTEF()
{
    core::Arquivo_Apagar(DiretorioDeTrabalho + "\\LogTransacaoTEF.tef", true);
}

void TTefDedicado::ApagaResposta()
{
    std::string pasta;
    PastaTef(pasta);
    for (const char* sub : {"\\RESP\\", "\\RESP_Backup\\"})
        for (const char* nome : {"IntPos.001", "IntPos.Sts"})
            core::Arquivo_Apagar(pasta + sub + nome, true);
}

bool VerificarGerenciadorTefAtivo(TForm*, bool pMostrar, const std::string& pId)
{
    const std::string pasta = PastaDoTipo(0);
    core::ArquivoTexto_Salvar(pasta + "\\REQ\\intpos.001", "000-000 = ATV\r\n001-000 = " + pId + "\r\n999-999 = 0\r\n",
                              false);
    for (int i = 0; i < kEsperasGerenciador; ++i) {
        if (FileExists(pasta + "\\RESP\\IntPos.sts"))
            return true;
        Relogio::Atual().Dormir(kPausaGerenciadorMs);
    }
    if (FileExists(pasta + "\\RESP\\IntPos.sts"))
        return true;
    if (pMostrar)
        core::Msg_Informacao("Gerênciador padrão não está ativo.\r\nFavor ativá-lo", core::cCaixaPadrao);
    return false;
}

void Tef_NsuArquivoConferir()
{
    if (shell::Loja_TefApiCappta())
        return;
    const std::string arquivo = "C:\\Mervan\\NSU.tef";
    if (FileExists(arquivo) && !core::SomenteNumeros(PrimeiraLinha(arquivo)))
        core::Arquivo_Apagar(arquivo, true);
}

std::string Tef_MensagemCancelada(const std::string& rede, const std::string& nsu, int64_t valorCentesimos)
{
    std::string msg = nsu.empty() ? "A Última transação foi Cancelada:" : "Cancelada a Transação:";
    if (!rede.empty())
        msg += "\rRede  : " + rede;
    if (!nsu.empty())
        msg += "\rNSU   : " + nsu;
    if (valorCentesimos != 0)
        msg += "\rValor : R$ " + Currency::DeBruto(valorCentesimos * (Currency::Escala / 100)).Formatar(2);
    return msg;
}

} // namespace pagamentos
