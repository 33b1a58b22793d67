// bibliotecaACBrNFe.ConsultarCnpjCpf.cpp
#include "cadastros/bibliotecaACBrNFe.ConsultarCnpjCpf.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/dfe/Certificado.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include <algorithm>
#include <ctime>
#include <filesystem>

namespace cadastros {

// Asks the state tax authority's register for a taxpayer and copies the entry into a customer.
// ConsultarCnpjCpf drives it: it empties the customer, has ConsultaCadastro_Servico prepare the
// address and the store's certificate, sends the query, keeps a copy of the answer on disk and
// lets ConsultarCnpjCpf_Preencher fill the fields. The reason text of the latest call stays in
// this global, which the next call clears, so read it before asking again.
std::string vConsultarCnpjCpf_Mensagem;

namespace {

constexpr const char* cArquivoRetorno = "C:\\Mervan\\Log\\ConsultaCadastro.XML";

// The store's certificate file in the work root, written anew from its record; empty without one.
std::string CertificadoArquivo(const std::string& pLoja, const std::string& pCnpj)
{
    // A failed query, a missing store row and a null certificate field all give an empty path;
    // ConsultaCadastro_Servico reports the three alike as a store without a certificate.
    TIBCQuery q(shell::DMMaster->IBServer);
    if (!core::Sql_Abrir(q, "select l.NfeCert_Arquivo from Loja01 l where (l.CodLoja=:LOJA)", {{"LOJA", TValor(pLoja)}}) ||
        q.Eof() || q.FieldByName("NfeCert_Arquivo").IsNull())
        return "";
    const std::string bytes = q.FieldByName("NfeCert_Arquivo").AsBytes();
    q.Close();
    // The store's index and its CNPJ are both part of the name, so stores do not overwrite each
    // other's file: index 0 gives "Crt0_", the CNPJ and ".pfx".
    const std::string arquivo = RaizMervan() + "/Crt" + std::to_string(estado::Loja_Indice(pLoja)) + "_" +
                                core::LimpaCnpj(pCnpj) + ".pfx";
    std::filesystem::create_directories(RaizMervan());
    // Writing on each call means that a certificate replaced in the database is used from the next
    // query on.
    core::Arquivo_GravarInteiro(arquivo, bytes);
    // A key container: for this user only.
    std::filesystem::permissions(arquivo, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace);
    return arquivo;
}

bool UfDaLista(const std::string& pUf, std::string& pCodigo)
{
    auto* m = shell::DmMasterCadGerais;
    // The lookup needs the shared state list to be loaded and open; without it every state counts
    // as unknown. A hit also moves that dataset's current row.
    if (!m || pUf.empty() || !m->CdsUF.Active() || !m->CdsUF.Locate("UF", TValor(pUf)))
        return false;
    pCodigo = m->CdsUF.FieldByName("UF_COD_IBGE").AsString();
    return true;
}

std::string Endereco(const dfe::TInfCad& c)
{
    // Number and complement join only when they are not blank: "Rua A", "10" and "Sala 2" give
    // "Rua A, 10 - Sala 2", and without a number "Rua A - Sala 2".
    std::string r = c.xLgr;
    if (!Trim(c.nro).empty())
        r += ", " + Trim(c.nro);
    if (!Trim(c.xCpl).empty())
        r += " - " + Trim(c.xCpl);
    return r;
}

} // namespace

bool ConsultaCadastro_Servico(const std::string& pLoja, dfe::TServicoDfe& pServico, std::string& pMotivo)
{
    const int i = estado::Loja_Indice(pLoja);
    // Starts from an empty service so that nothing of an earlier store stays behind. After a false
    // return the record may be partly filled and is not meant for sending.
    pServico = {};
    pServico.Endereco = Registro_EstacaoTexto("ConsultaCadastro_Endereco", "");
    pServico.Namespace = dfe::cNamespaceConsultaCadastro;
    pServico.Operacao = "consultaCadastro";
    pServico.CertificadosCA = Registro_EstacaoTexto("Web_CertificadosCA", "");
    pServico.TempoMs = 15000;
    if (pServico.Endereco.empty()) {
        pMotivo = "O endereço do serviço de consulta cadastro não foi configurado!";
        return false;
    }
    // Database and disk errors raised while the certificate file is written become a translated
    // reason here.
    try {
        pServico.Certificado.Arquivo = CertificadoArquivo(pLoja, shell::vLoja01_CNPJ[size_t(i)]);
    } catch (const std::exception& e) {
        pMotivo = core::Erro_Traduzir(e.what());
        return false;
    }
    if (pServico.Certificado.Arquivo.empty()) {
        pMotivo = "Essa loja não possui certificado!!";
        return false;
    }
    pServico.Certificado.Senha = shell::vLojaPar_NFeCert_Senha[size_t(i)];
    // Certificado_Valido writes the reason itself, so pMotivo goes back unchanged. It comes before
    // Certificado_Ler, which opens the same file with the same password.
    if (!dfe::Certificado_Valido(pServico.Certificado.Arquivo, pServico.Certificado.Senha, std::time(nullptr),
                                 pMotivo))
        return false;
    const dfe::TCertificadoA1 cert = dfe::Certificado_Ler(pServico.Certificado.Arquivo, pServico.Certificado.Senha);
    const std::string lojaCnpj = core::LimpaCnpj(shell::vLoja01_CNPJ[size_t(i)]);
    // Comparing roots lets a branch use the certificate of its head office: both numbers start
    // with the same eight characters. The test is skipped when either CNPJ is empty, as with a
    // certificate that carries none.
    if (!cert.Cnpj.empty() && !lojaCnpj.empty() && !core::MesmaRaizCnpj(cert.Cnpj, lojaCnpj)) {
        pMotivo = "O \"CNPJ: " + core::FormataCnpj(cert.Cnpj) + "\" do certificado não confere com o da loja, \r\n" +
                  "verifique os dados!";
        return false;
    }
    return true;
}

bool ConsultarCnpjCpf_Preencher(const dfe::TRetConsCad& pRetorno, TClie01& pClie01, std::string& pMensagem)
{
    // Set before any test, so the authority's reason reaches the caller on the false returns as
    // well.
    pMensagem = pRetorno.xMotivo;
    static const char* const semEntrada[] = {"108", "109", "110", "112", "259", "265"};
    if (std::find(std::begin(semEntrada), std::end(semEntrada), Trim(pRetorno.cStat)) != std::end(semEntrada))
        return false;
    // Whatever the status, no entry is no taxpayer.
    if (pRetorno.infCad.empty())
        return false;
    // When the answer holds several entries, the first one is taken and the others are ignored.
    const dfe::TInfCad& c = pRetorno.infCad.front();
    pClie01.CodClie().clear();
    pClie01.Nome() = c.xNome;
    if (!c.xFant.empty())
        pClie01.Fantasia() = c.xFant;
    pClie01.Cgc() = c.CNPJ;
    pClie01.Inscr() = c.IE;
    pClie01.Cpf() = c.CPF;
    // The number may arrive without its leading zero: "1310100" becomes "01310100". A blank,
    // non-numeric or zero value leaves Cep as it was.
    int64_t cep = 0;
    if (TryStrToInt64(Trim(c.CEP), cep) && cep != 0)
        pClie01.Cep() = core::IntParaStrZeros(cep, 8);
    pClie01.Ende() = Endereco(c);
    pClie01.Bairro() = c.xBairro;
    std::string codigoUf;
    // State and city stand or fall together: if the state is not in the list, all four fields are
    // emptied, so no city is left without its state.
    const bool uf = UfDaLista(c.UF, codigoUf);
    pClie01.Cod_Uf() = uf ? codigoUf : "";
    pClie01.Uf() = uf ? c.UF : "";
    pClie01.Cod_Cida() = uf ? c.cMun : "";
    pClie01.Cida() = uf ? c.xMun : "";
    return true;
}

bool ConsultarCnpjCpf(TForm* pChamadoPeloForm, const std::string& pCnpjCpf, const std::string& pUf, bool pMostrarMsg,
                      TClie01& pClie01)
{
    vConsultarCnpjCpf_Mensagem.clear();
    pClie01.CodClie().clear();
    pClie01.Nome().clear();
    // The accessors return references, so this loop empties the customer's own fields. Fantasia is
    // absent from the list, which lets an existing trade name survive an answer that has none.
    for (std::string* s : {&pClie01.Cgc(), &pClie01.Inscr(), &pClie01.Cpf(), &pClie01.Ident(), &pClie01.Cep(),
                           &pClie01.Ende(), &pClie01.Bairro(), &pClie01.Cod_Uf(), &pClie01.Uf(), &pClie01.Cod_Cida(),
                           &pClie01.Cida()})
        s->clear();
    // Common exit for the refusals below: it records the reason even when no box is shown, and its
    // false is returned straight to the caller.
    auto recusar = [&](const std::string& pMensagem, bool pErro) {
        vConsultarCnpjCpf_Mensagem = pMensagem;
        if (pMostrarMsg) {
            if (pErro)
                core::Msg_ErroForm(pChamadoPeloForm, pMensagem, core::cCaixaPadrao);
            else
                core::Msg_InformacaoForm(pChamadoPeloForm, pMensagem, core::cCaixaPadrao);
        }
        return false;
    };
    if (!shell::vLojaMod_UtilizarNFe_Acbr)
        return recusar("Essa loja não foi configurada no sistema para emitir NF-e!", false);
    dfe::TServicoDfe servico;
    std::string motivo;
    if (!ConsultaCadastro_Servico(shell::vCfg_LOJA, servico, motivo))
        return recusar(motivo, false);
    const std::string documento = core::LimpaCnpjCpf(pCnpjCpf);
    std::string retorno;
    dfe::TRetConsCad r;
    try {
        // The length of the cleaned document selects the type: 11 characters give false for a CPF,
        // 14 give true for a CNPJ. The raw answer lands in retorno, which is what gets saved
        // below.
        r = dfe::ConsultaCadastro_Enviar(servico, dfe::ConsCad_Xml(pUf, documento, core::TextoTamanho(documento) >= 12),
                                         retorno);
    } catch (const std::exception& e) {
        return recusar(core::Erro_Traduzir(e.what()), true);
    }
    try {
        std::filesystem::create_directories(std::filesystem::path(CaminhoReal(cArquivoRetorno)).parent_path());
        core::Arquivo_GravarInteiro(cArquivoRetorno, retorno);
    } catch (const std::exception& e) {
        // The copy in the log is for support; the answer itself is good.
        core::Msg_Erro("Falha ao gravar \"" + std::string(cArquivoRetorno) + "\".\r\n\r\n" + e.what(),
                       core::cCaixaPadrao);
    }
    // The global is passed as the message argument, so the authority's reason replaces the empty
    // text set at the start, on success too.
    const bool achou = ConsultarCnpjCpf_Preencher(r, pClie01, vConsultarCnpjCpf_Mensagem);
    return achou;
}

} // namespace cadastros
