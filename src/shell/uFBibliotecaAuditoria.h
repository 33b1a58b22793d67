// uFBibliotecaAuditoria.h - the audit trail: one row of AD_GERAL_TEXTO per insert, changed field or delete,
// on either database stack. The host is one instance, made by the program block at start and kept to the end;
// it keeps the values of the last row built.
//
// Values reach the routines as SQL literal texts ("'abc'", "'31.12.2025'", "12.5" or the word null in any
// case), and the row stores that text itself (quotes kept); null becomes SQL null. Table, key and field
// names are upper-cased (a-z only). A secret field's values (core::Sql_NomeSecreto) are stored masked. A text
// longer than its column is cut to the column's width (the row is a note: a failed insert would end the save).
#pragma once
#include "core/bibliotecaArray.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/vcl/Forms.h"
#include <string>

namespace shell {

// Operation numbers passed between the routines.
constexpr int cAuditoria_Inclusao = 0;   // "I"
constexpr int cAuditoria_Alteracao = 1;  // "U"
constexpr int cAuditoria_Exclusao = 2;   // "D"

// What a secret field's old and new values are stored as.
inline constexpr const char* cAuditoria_ValorOculto = "***";

class TFBibliotecaAuditoria : public TForm {
public:
    explicit TFBibliotecaAuditoria(TComponent* AOwner);
    ~TFBibliotecaAuditoria() override;

    // Writes one row exactly as passed, through pQuery: a TIBCQuery or a TFDQuery, whose connection (and
    // transaction, when it has one) the row goes with. Any other component: information box, false.
    bool Auditoria_Gravar(TDataSet& pQuery, int pOperacao, const std::string& pTabela, const std::string& pChave,
                          const std::string& pCampo, const std::string& pValorAnterior, const std::string& pValorNovo);

    std::string getEnd_Mac() const { return vEnd_Mac; }
    std::string getVersao() const { return vVersao; }
    std::string getStrOperacao() const { return vStrOperacao; }
    TDateTime getData() const { return vData; }

private:
    std::string vEnd_Mac;      // the station's MAC address
    std::string vVersao;       // program-mode code followed by the version text
    std::string vStrOperacao;  // "I", "U" or "D"
    TDateTime vData = 0;       // the moment the row was built
};

extern TFBibliotecaAuditoria* FBibliotecaAuditoria;

// Routines on the one host (false without it). All answer true on success.
bool Auditoria_Inclusao(TDataSet& pQuery, const std::string& pTabela, const std::string& pChave);
bool Auditoria_InclusaoCampo(TDataSet& pQuery, const std::string& pTabela, const std::string& pChave,
                             const std::string& pCampo, const std::string& pValorNovo);
// Equal texts (case counts): nothing written, true.
bool Auditoria_Alteracao(TDataSet& pQuery, const std::string& pTabela, const std::string& pChave,
                         const std::string& pCampo, const std::string& pValorAnterior, const std::string& pValorNovo);
bool Auditoria_Exclusao(TDataSet& pQuery, const std::string& pTabela, const std::string& pChave,
                        const std::string& pCampo, const std::string& pValorAnterior, const std::string& pValorNovo);

// One field of pDataSet, its value before the pending edit against its value now, as a string, date or
// float: an update row when they differ. pQuery must be a TIBCQuery, a TFDQuery or a TVirtualTable (which
// compares, but cannot write a row).
bool Auditoria_AlteracaoCampoTexto(TDataSet& pQuery, TDataSet& pDataSet, const std::string& pTabela,
                                   const std::string& pChave, const std::string& pCampo);
bool Auditoria_AlteracaoCampoData(TDataSet& pQuery, TDataSet& pDataSet, const std::string& pTabela,
                                  const std::string& pChave, const std::string& pCampo);
bool Auditoria_AlteracaoCampoNumero(TDataSet& pQuery, TDataSet& pDataSet, const std::string& pTabela,
                                    const std::string& pChave, const std::string& pCampo);
// The same for each name in order, stopping at the first false; an empty list answers true.
bool Auditoria_AlteracaoCamposTexto(TDataSet& pQuery, TDataSet& pDataSet, const std::string& pTabela,
                                    const std::string& pChave, const core::TDynamicStringArray& pCampos);
bool Auditoria_AlteracaoCamposData(TDataSet& pQuery, TDataSet& pDataSet, const std::string& pTabela,
                                   const std::string& pChave, const core::TDynamicStringArray& pCampos);
bool Auditoria_AlteracaoCamposNumero(TDataSet& pQuery, TDataSet& pDataSet, const std::string& pTabela,
                                     const std::string& pChave, const core::TDynamicStringArray& pCampos);

// The value as SQL text by the field kind: "null" for a null value; a string quoted; a date or date-time
// as its quoted literal; float, currency and integer with "." for decimals. Other kinds leave pSql as it is.
void Auditoria_VariantParaSql(const TValor& pValor, TFieldType pTipo, std::string& pSql);

} // namespace shell
