// MenuFiscalRelatorios.cpp
#include "fiscal/MenuFiscalRelatorios.h"
#include "core/biblioteca.h"
#include "core/bibliotecaAtualizarPrograma.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/GanchosFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "fiscal/uDmEcf.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <cmath>

namespace fiscal {

namespace {

// Put in front of a line, not after it, so none of the report texts here ends in a line break. It
// is a plain character pointer, so two of them in a row need std::string around the first before
// "+" can join them.
const char* const QUEBRA = "\r\n";

// Any code other than 1 and 4 falls through to "RV", including the 0 a TMeiosPgtoLinha starts
// with.
std::string TipoDoc(int pTpDoc)
{
    return pTpDoc == 1 ? "CN" : pTpDoc == 4 ? "CC" : "RV";
}

// Gives one row with its leading line break. The label is cut to 30 and filled up to 30 with dots,
// so "DAV-OS" gets 24 dots and then ": Não". A row with an empty value, such as a group heading,
// ends after the dots without the colon.
std::string Parametro(const std::string& pRotulo, const std::string& pValor)
{
    const std::string r = core::CompletaCaractere(core::TextoCopia(pRotulo, 1, 30), "D", ".", 30);
    return QUEBRA + (pValor.empty() ? r : r + ": " + pValor);
}

// False also covers a query that could not be opened, so only true proves that the order was
// stored.
bool PedidoExiste(const std::string& pPedido)
{
    TIBCQuery q(shell::DMMaster->IBServer);
    return core::Sql_Abrir(q, "select 1 from PEDI01 where PEDIDO = :PEDIDO", {{"PEDIDO", TValor(pPedido)}}) &&
           !q.Eof();
}

} // namespace

// The order by date is what MeiosPgto_Texto relies on to write each date heading once. Grouping by
// T.CODIGO keeps two documents with the same description as separate rows, although the code
// itself is not passed on.
bool MeiosPgto_Consultar(TIBCConnection& pBanco, TDateTime pInicio, TDateTime pFim,
                         std::vector<TMeiosPgtoLinha>& pLinhas)
{
    TIBCQuery q(pBanco);
    // Both bounds are cut to whole days and both are included: 45000.3 to 45002.9 asks for 45000
    // to 45002. The inner joins leave out installments whose order or document type has no row.
    if (!core::Sql_Abrir(q,
                         "select R.DATA, T.CODIGO, T.DESCRICAO as DOCUMENTO, T.TP_DOC, sum(R.VL_DEVI) as VALOR "
                         "from RECE01 R join PEDI01 P on P.PEDIDO = R.PEDIDO "
                         "join TIPO_DOC T on T.CODIGO = R.TIPODOC "
                         "where R.LOJA = :LOJA and R.DATA between :INICIO and :FIM and P.TIPO = '1' "
                         "group by R.DATA, T.CODIGO, T.DESCRICAO, T.TP_DOC "
                         "order by R.DATA, T.DESCRICAO",
                         {{"LOJA", TValor(shell::vCfg_LOJA)},
                          {"INICIO", TValor::Data(std::floor(pInicio))},
                          {"FIM", TValor::Data(std::floor(pFim))}},
                         true))
        return false;
    // Emptied only once the query is open, so after a failure the caller's list is still as it
    // was.
    pLinhas.clear();
    for (q.First(); !q.Eof(); q.Next())
        pLinhas.push_back({q.FieldByName("DATA").AsDateTime(), q.FieldByName("DOCUMENTO").AsString(),
                           q.FieldByName("TP_DOC").AsInteger(), q.FieldByName("VALOR").AsCurrency()});
    return true;
}

// Works only on its arguments, without the database. With no rows the text is just the period
// line.
std::string MeiosPgto_Texto(TDateTime pInicio, TDateTime pFim, const std::vector<TMeiosPgtoLinha>& pLinhas)
{
    std::string t = "PERIODO DE " + core::Data_Texto(pInicio) + " A " + core::Data_Texto(pFim);
    // No ordinary date is -1, so the first row opens a date heading.
    double anterior = -1;
    // A row is 42 columns wide: 2 blanks, the document cut to 7 in a field of 18, its type in 8,
    // "R$", and the sum in 12. A sum longer than 12 makes the row wider.
    for (const TMeiosPgtoLinha& l : pLinhas) {
        // Compares whole days with the row before: 45000, 45000, 45001 give two headings. Rows
        // that are not sorted by date would repeat a heading.
        if (std::floor(l.Data) != anterior) {
            anterior = std::floor(l.Data);
            // The first break ends the previous line and the second leaves an empty line above the
            // date.
            t += std::string(QUEBRA) + QUEBRA + core::Data_Texto(l.Data);
        }
        // The whole sum, right-aligned: a sum of five digits and more is never cut.
        t += std::string(QUEBRA) + "  " + core::CompletaEspacosDireita(core::TextoCopia(l.Documento, 1, 7), 18) +
             core::CompletaEspacosDireita(TipoDoc(l.TpDoc), 8) + "R$" +
             core::CompletaEspacosEsquerda(core::FormataCurrCasas(2, l.Valor), 12);
    }
    return t;
}

// Collects the global and configured values in one place, so that IdentificacaoPafEcf_Texto
// depends on nothing but the structure it is given.
TIdentificacaoPafEcf IdentificacaoPafEcf_Atual()
{
    TIdentificacaoPafEcf id;
    id.Laudo = NR_LAUDO;
    id.Cnpj = SoftwareHouse_Cnpj();
    id.Razao = SoftwareHouse_RazaoSocial();
    id.Endereco = SoftwareHouse_Endereco();
    id.Cep = SoftwareHouse_Cep();
    id.Cidade = SoftwareHouse_Cidade();
    id.Telefone = SoftwareHouse_Telefone();
    id.Contato = SoftwareHouse_Contato();
    id.Nome = vPafEcf_Nome;
    id.Versao = shell::vVersao;
    id.Executavel = vPafEcf_Executavel;
    id.Pasta = core::Atualizacao_PastaPrograma();
    id.Md5 = MD5;
    // The two lists are matched by position: the MD5 at an index belongs to the file name at the
    // same index.
    id.ArquivosNome = vPafEcf_DemaisArqNome;
    id.ArquivosMd5 = vPafEcf_DemaisArqMd5;
    return id;
}

// The company name runs over two lines, characters 1 to 31 and then 32 to 45, and anything after
// that is dropped. A name of 40 characters prints 31 and 9. The 14 blanks of the continuation
// lines equal the width of a label such as "  RAZAO.....: ", which keeps the values in one column.
std::string IdentificacaoPafEcf_Texto(const TIdentificacaoPafEcf& id)
{
    std::vector<std::string> l = {"IDENTIFICACAO DO PAF-ECF",
                                  "",
                                  "N. DO LAUDO.: " + id.Laudo,
                                  "",
                                  "EMPRESA DESENVOLVEDORA:",
                                  "  CNPJ......: " + id.Cnpj,
                                  "  RAZAO.....: " + core::TextoCopia(id.Razao, 1, 31),
                                  core::Espacos(14) + core::TextoCopia(id.Razao, 32, 14),
                                  "  ENDERECO..: " + id.Endereco,
                                  core::Espacos(14) + id.Cep + " - " + id.Cidade,
                                  "  TELEFONE..: " + id.Telefone,
                                  "  CONTATO...: " + id.Contato,
                                  "",
                                  "IDENTIFICACAO DO PAF-ECF:",
                                  "  NOME......: " + id.Nome,
                                  "  VERSAO....: " + id.Versao,
                                  "  EXECUTAVEL: " + id.Executavel,
                                  "  PATH......: " + id.Pasta,
                                  "  MD5.......: " + id.Md5,
                                  "  Lista de Arquivos autenticados"};
    // Stops at the end of the list or at cPafEcf_DemaisArqMax, whichever comes first. A skipped
    // empty name still uses up one of those positions.
    for (size_t i = 0; i < id.ArquivosNome.size() && i < size_t(cPafEcf_DemaisArqMax); ++i) {
        if (id.ArquivosNome[i].empty())
            continue;
        l.push_back("");
        l.push_back("     " + id.ArquivosNome[i]);
        // When the MD5 list is shorter than the names, the line holds only its blanks instead of
        // reading past the end of the list.
        l.push_back("     " + (i < id.ArquivosMd5.size() ? id.ArquivosMd5[i] : std::string()));
    }
    l.push_back("nome do arquivo que contem: VER");
    l.push_back("  Versao da ER PAF-ECF: 01.10");
    l.push_back("  numero do fabricante: modelo de impressora fiscal de que está ligada ao DB o Emissor e das filias "
                "gravar no arquivo auxiliar");
    // The first line goes in without a break, and the list is never empty because it starts from
    // fixed lines.
    std::string t = l[0];
    for (size_t i = 1; i < l.size(); ++i)
        t += QUEBRA + l[i];
    return t;
}

std::string ParametrosConfiguracao_Texto()
{
    // The answers are fixed in the code and no setting is read. The first pair of each group is
    // its heading, recognised only by its place and its empty value.
    const std::vector<std::vector<std::pair<const char*, const char*>>> grupos = {
        {{"Configuração", ""}},
        {{"Funcionalidades", ""},
         {"Tipo de Funcionamento", "Stand alone"},
         {"Tipo de Desenvolvimento", "Comercializável"},
         {"Integração do PAF-ECF", "Retaguarda"}},
        {{"Parâmetro para Não Concomitância", ""},
         {"Pré-Venda", "Sim"},
         {"DAV por ECF", "Não"},
         {"DAV Impressora Não Fiscal", "Não"},
         {"DAV-OS", "Não"}},
        {{"Aplicações Especiais", ""},
         {"Tab. Índice Técnico Produção", "Não"},
         {"Posto Revendedor de Combustíveis", "Não"},
         {"Bar, Restaurante e Similar - ECF-Restaurante", "Não"},
         {"Bar, Restaurante e Similar - ECF-Comum", "Não"},
         {"Farmácia de Manipulação", "Não"},
         {"Oficina de Conserto", "Não"},
         {"Transpotes de Passageiros", "Não"}},
        {{"Critários por Unidade Federada", ""},
         {"Requisito CVIII - Tela Consulta", ""},
         {"Totalização dos Valores da Lista:", "Não"},
         {"Transformação das informações em Pré-Venda", " Não"},
         {"Transformação das Informações em DAV", " Não"}},
        {{"Requisito XXII - PAF-ECF Integrado ao ECF", ""},
         {"Não Coincidência GT(ECF)cArquivo Criptografado", ""},
         {"Recompões Valor do GT Arquivo Criptografado", "Sim"}},
        {{"Requisito XXXVI -A - PAF-ECF Combustivel", ""},
         {"Impedir Registro de Venda com Valor Zero ou Negativo", "Não"}},
    };
    std::string t = "Parâmetros de Configuração";
    for (const auto& g : grupos) {
        // Parametro brings its own break, so this extra one leaves an empty line before each
        // group.
        t += QUEBRA;
        for (const auto& [rotulo, valor] : g)
            t += Parametro(rotulo, valor);
    }
    return t;
}

// The steps depend on their order: the printer's clock first, then the order number and its row in
// one transaction, and the printer document row only after the commit, since it refers to that
// order number.
bool RelatorioGerencial_Gravar(TForm* pForm, const std::string& pNomeRelatorio, const std::string& pNumeroCupom)
{
    // This call comes before any use of vEcf_Data and vEcf_Hora, which supply the date and time of
    // the record below. Only the answer 1 counts as success.
    if (Ecf_DataHora() != 1) {
        // Without the printer's clock the report is not recorded: its date would be wrong.
        Ecf_RetornoTexto(pForm, true);
        Ecf_StatusTexto(true, false, false);
        core::Msg_ErroForm(pForm, "A operação não foi registrado no ECF!", core::cCaixaPadrao);
        return false;
    }
    if (!shell::DMMaster)
        return false;
    const TDateTime data = std::floor(vEcf_Data);
    const THoraPartes h = DecodeTime(vEcf_Hora);
    // Hour and minute with two digits each, so 9:05 becomes "09:05". The row stores this text in
    // its CPF column.
    const std::string hora = core::IntParaStrZeros(h.hora, 2) + ":" + core::IntParaStrZeros(h.minuto, 2);
    // Declared outside the block because the number is still needed after the transaction scope
    // has ended.
    std::string pedido;
    {
        core::TTransacaoEscopo t(shell::DMMaster->IBServer);
        if (!t.Iniciada() || !core::Pedido_GerarNumero(pedido, &t.Transacao()))
            return false;
        // DATA takes the printer's day and DTA_FATU the computer's, so the two can differ. The
        // report name is cut to 120 characters for OBS.
        if (!core::Sql_Executar(t.Query(),
                                "insert into PEDI01 (PEDIDO, DATA, DTA_FATU, LOJA, TIPO, CPF, OBS, OPERADOR) "
                                "values (:PEDIDO, :DATA, :DTA_FATU, :LOJA, '=', :CPF, :OBS, :OPERADOR)",
                                {{"PEDIDO", TValor(pedido)},
                                 {"DATA", TValor::Data(data)},
                                 {"DTA_FATU", TValor::Data(std::floor(core::vDataComputador))},
                                 {"LOJA", TValor(shell::vCfg_LOJA)},
                                 {"CPF", TValor(hora)},
                                 {"OBS", TValor(core::TextoCopia(pNomeRelatorio, 1, 120))},
                                 {"OPERADOR", TValor(std::to_string(shell::vCodUsr))}},
                                true, true))
            return false;
        // A lost commit answer is settled by the number drawn inside the transaction.
        if (!t.Confirmar() && !PedidoExiste(pedido))
            return false;
    }
    // The PEDI01 row alone completes the record here, so the answer is already true.
    if (!Fiscal_PafEcfHomologado() || !DmEcf)
        return true;
    // Both counters are asked for before the call below, which passes on vEcf_COO and vEcf_GNF.
    Ecf_COO();
    Ecf_GNF();
    // The PEDI01 row is already committed at this point, so a false answer from here does not take
    // it back.
    return DmEcf->AcEcfPedi01_Gravar(pedido, "=", vEcf_COO, true, Currency(), vEcf_Data, vEcf_GNF, pNumeroCupom);
}

} // namespace fiscal
