// dataset.h - datasets, fields, parameters and values shared by every database class.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Excecoes.h"
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// Field type codes keep the numbers that stored type codes and callers pass around.
enum TFieldType : int {
    ftUnknown = 0, ftString = 1, ftSmallint = 2, ftInteger = 3, ftWord = 4, ftBoolean = 5, ftFloat = 6,
    ftCurrency = 7, ftBCD = 8, ftDate = 9, ftTime = 10, ftDateTime = 11, ftBytes = 12, ftVarBytes = 13,
    ftAutoInc = 14, ftBlob = 15, ftMemo = 16, ftFixedChar = 23, ftWideString = 24, ftLargeint = 25,
    ftTimeStamp = 35, ftFMTBcd = 37, ftWideMemo = 39,
};

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

enum TLocateOption : unsigned { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = unsigned;

enum TFilterOption : unsigned { foCaseInsensitive = 1, foNoPartialCompare = 2 };
using TFilterOptions = unsigned;

// Errors of datasets and of the database. Database errors keep the engine's own text in what() and its codes.
class EDatabaseError : public Exception {
public:
    explicit EDatabaseError(const std::string& msg, int64_t codigo = 0, int sqlcode = 0, bool conexaoPerdida = false)
        : Exception(msg), m_codigo(codigo), m_sqlcode(sqlcode), m_perdida(conexaoPerdida) {}
    // First engine error code of the status (e.g. 335544665 for a unique key), 0 for layer errors.
    int64_t ErrorCode() const { return m_codigo; }
    int SQLCode() const { return m_sqlcode; }
    // True when the error says the link to the database was lost.
    bool ConexaoPerdida() const { return m_perdida; }
    // The link went while a commit was on its way: the work may be saved on the server or not, so it must
    // not run again before someone finds out.
    bool ResultadoIncerto() const { return m_incerto; }
    void MarcarResultadoIncerto() { m_incerto = true; }

private:
    int64_t m_codigo;
    int m_sqlcode;
    bool m_perdida;
    bool m_incerto = false;
};

// A value as fields and parameters hold it: null, integer, float, money, text, date-time, boolean or bytes.
class TValor {
public:
    enum Tipo { Nulo, Inteiro, Real, Moeda, Texto, DataHora, Logico, Bytes };

    TValor() = default;
    TValor(int v) : m_tipo(Inteiro), m_i(v) {}
    TValor(long v) : m_tipo(Inteiro), m_i(v) {}
    TValor(long long v) : m_tipo(Inteiro), m_i(v) {}
    TValor(double v) : m_tipo(Real), m_d(v) {}
    TValor(Currency v) : m_tipo(Moeda), m_i(v.Bruto()) {}
    TValor(bool v) : m_tipo(Logico), m_i(v) {}
    TValor(const char* v) : m_tipo(Texto), m_s(v) {}
    TValor(std::string v) : m_tipo(Texto), m_s(std::move(v)) {}
    static TValor Null() { return TValor(); }
    static TValor Data(TDateTime d) { TValor v; v.m_tipo = DataHora; v.m_d = d; return v; }
    static TValor Binario(std::string bytes) { TValor v(std::move(bytes)); v.m_tipo = Bytes; return v; }

    Tipo tipo() const { return m_tipo; }
    // The text of a text or bytes value, read in place (empty for the other kinds).
    const std::string& TextoBruto() const { return m_s; }
    bool IsNull() const { return m_tipo == Nulo; }

    // Conversions as fields read them; null gives empty text, 0, false.
    std::string AsString() const;
    int64_t AsLargeInt() const;
    int AsInteger() const { return int(AsLargeInt()); }
    double AsFloat() const;
    Currency AsCurrency() const;
    TDateTime AsDateTime() const;
    bool AsBoolean() const;

    // The value in the storage kind of a field type (text to number, number to text ...).
    TValor Para(TFieldType t) const&;
    // The same, taking this value's text along when it is already of that kind.
    TValor Para(TFieldType t) &&;

    // Total order used by sorts and comparisons: null first, numbers by value, texts by bytes.
    static int Comparar(const TValor& a, const TValor& b, bool semCaixa = false);
    bool operator==(const TValor& o) const { return Comparar(*this, o) == 0 && IsNull() == o.IsNull(); }

private:
    Tipo m_tipo = Nulo;
    int64_t m_i = 0;
    double m_d = 0;
    std::string m_s;
};

using TValores = std::vector<TValor>;

class TDataSet;

class TField {
public:
    TField(TDataSet& ds, int indice, std::string nome, TFieldType tipo, int tamanho, int escala);

    const std::string& FieldName() const { return m_nome; }
    TFieldType DataType() const { return m_tipo; }
    int Size() const { return m_tamanho; }
    int Scale() const { return m_escala; }
    int Index() const { return m_indice; }
    TDataSet& DataSet() const { return m_ds; }
    std::string DisplayLabel() const { return m_rotulo.empty() ? m_nome : m_rotulo; }
    void DisplayLabel(const std::string& r) { m_rotulo = r; }
    // A number mask ("0.00"; ",0.00" groups thousands) for the grid's text of a numeric field.
    const std::string& DisplayFormat() const { return m_formato; }
    void DisplayFormat(const std::string& f) { m_formato = f; }
    bool Visible() const { return m_visivel; }
    void Visible(bool v) { m_visivel = v; }
    // A required field refuses to post while null.
    bool Required() const { return m_obrigatorio; }
    void Required(bool r) { m_obrigatorio = r; }
    // A read-only field is not edited in grids.
    bool ReadOnly() const { return m_soLeitura; }
    void ReadOnly(bool r) { m_soLeitura = r; }
    int DisplayWidth() const { return m_largura > 0 ? m_largura : (m_tamanho > 0 && m_tamanho < 60 ? m_tamanho : 10); }
    void DisplayWidth(int w) { m_largura = w; }

    TValor Value() const;
    void Value(const TValor& v) { Value(TValor(v)); }
    void Value(TValor&& v);
    bool IsNull() const { return Value().IsNull(); }
    void Clear() { Value(TValor()); }
    // The value before the pending edit: the stored record's while editing, null while inserting.
    TValor OldValue() const;

    // Date fields read dd/mm/yyyy, time fields hh:mm:ss, others as their value converts.
    std::string AsString() const;
    void AsString(const std::string& v) { Value(TValor(v)); }
    int AsInteger() const { return int(Value().AsLargeInt()); }
    void AsInteger(int v) { Value(TValor(v)); }
    int64_t AsLargeInt() const { return Value().AsLargeInt(); }
    void AsLargeInt(int64_t v) { Value(TValor((long long)v)); }
    double AsFloat() const { return Value().AsFloat(); }
    void AsFloat(double v) { Value(TValor(v)); }
    Currency AsCurrency() const { return Value().AsCurrency(); }
    void AsCurrency(Currency v) { Value(TValor(v)); }
    TDateTime AsDateTime() const { return Value().AsDateTime(); }
    void AsDateTime(TDateTime v) { Value(TValor::Data(v)); }
    bool AsBoolean() const { return Value().AsBoolean(); }
    void AsBoolean(bool v) { Value(TValor(v)); }
    // Blob and byte fields: the raw bytes.
    std::string AsBytes() const { return Value().AsString(); }
    void AsBytes(const std::string& b) { Value(TValor::Binario(b)); }
    // The text a grid shows: dates as dd/mm/yyyy, times as hh:mm:ss, numbers with a decimal comma.
    std::string DisplayText() const { return Texto(Value()); }
    // The same for any value of this field (grids format rows that are not current); the value's own text,
    // without the DisplayFormat, when not pFormatado.
    std::string Texto(const TValor& v, bool pFormatado = true) const;

private:
    std::string m_formato;
    TDataSet& m_ds;
    int m_indice;
    std::string m_nome, m_rotulo;
    TFieldType m_tipo;
    int m_tamanho, m_escala, m_largura = 0;
    bool m_visivel = true;
    bool m_obrigatorio = false;
    bool m_soLeitura = false;
};

struct TFieldDef {
    std::string Name;
    TFieldType DataType = ftString;
    int Size = 0;
    int Scale = 0;  // decimals of ftBCD/ftFMTBcd
    bool Required = false;
};

class TFieldDefs {
public:
    void Add(const std::string& nome, TFieldType tipo, int tamanho = 0, bool obrigatorio = false);
    void Clear() { m_defs.clear(); }
    int Count() const { return int(m_defs.size()); }
    TFieldDef& Items(int i) { return m_defs.at(size_t(i)); }
    const TFieldDef& Items(int i) const { return m_defs.at(size_t(i)); }
    int IndexOf(const std::string& nome) const;
    std::vector<TFieldDef>::const_iterator begin() const { return m_defs.begin(); }
    std::vector<TFieldDef>::const_iterator end() const { return m_defs.end(); }

private:
    std::vector<TFieldDef> m_defs;
};

// A statement parameter. The setter used decides the type sent to the engine.
class TParam {
public:
    explicit TParam(std::string nome) : m_nome(std::move(nome)) {}
    const std::string& Name() const { return m_nome; }

    TValor Value() const { return m_valor; }
    void Value(const TValor& v) { m_valor = v; }
    bool IsNull() const { return m_valor.IsNull(); }
    void Clear() { m_valor = TValor(); }

    std::string AsString() const { return m_valor.AsString(); }
    void AsString(const std::string& v) { m_valor = TValor(v); }
    int AsInteger() const { return int(m_valor.AsLargeInt()); }
    void AsInteger(int v) { m_valor = TValor(v); }
    int64_t AsLargeInt() const { return m_valor.AsLargeInt(); }
    void AsLargeInt(int64_t v) { m_valor = TValor((long long)v); }
    double AsFloat() const { return m_valor.AsFloat(); }
    void AsFloat(double v) { m_valor = TValor(v); }
    Currency AsCurrency() const { return m_valor.AsCurrency(); }
    void AsCurrency(Currency v) { m_valor = TValor(v); }
    TDateTime AsDateTime() const { return m_valor.AsDateTime(); }
    void AsDateTime(TDateTime v) { m_valor = TValor::Data(v); }
    void AsDate(TDateTime v) { m_valor = TValor::Data(v); }
    bool AsBoolean() const { return m_valor.AsBoolean(); }
    void AsBoolean(bool v) { m_valor = TValor(v); }
    void AsBlob(const std::string& bytes) { m_valor = TValor::Binario(bytes); }
    void AsMemo(const std::string& texto) { m_valor = TValor(texto); }

    // Rows of an array execution (row i of this parameter); row values override Value() while executing.
    void ValorLinha(int i, const TValor& v);
    TValor ValorLinha(int i) const;
    void AsStrings(int i, const std::string& v) { ValorLinha(i, TValor(v)); }
    void AsIntegers(int i, int v) { ValorLinha(i, TValor(v)); }
    void AsFloats(int i, double v) { ValorLinha(i, TValor(v)); }
    void AsCurrencys(int i, Currency v) { ValorLinha(i, TValor(v)); }
    void AsDateTimes(int i, TDateTime v) { ValorLinha(i, TValor::Data(v)); }
    void AsDates(int i, TDateTime v) { ValorLinha(i, TValor::Data(v)); }
    void Clear(int i) { ValorLinha(i, TValor()); }
    void LimparLinhas() { m_linhas.clear(); }

private:
    std::string m_nome;
    TValor m_valor;
    std::vector<TValor> m_linhas;
};

class TParams {
public:
    // Throws EDatabaseError "Parameter 'X' not found".
    TParam& ParamByName(const std::string& nome);
    TParam* FindParam(const std::string& nome);
    int Count() const { return int(m_params.size()); }
    TParam& Items(int i) { return *m_params.at(size_t(i)); }
    TParam& operator[](int i) { return Items(i); }
    // Array executions: number of parameter rows.
    int ArraySize() const { return m_tamanhoArray; }
    void ArraySize(int n) { m_tamanhoArray = n; }
    void Clear() { m_params.clear(); }
    TParam& Add(const std::string& nome);
    // A new set of parameters (null) for the names of a new SQL text.
    void Redefinir(const std::vector<std::string>& nomes);

private:
    std::vector<std::unique_ptr<TParam>> m_params;
    int m_tamanhoArray = 0;
};

// What a dataset tells its watchers (the grid model).
// Linhas: rows fetched at the end of the view (a query that fetches as it is read), the others as they were.
enum class TEventoDataSet { Estrutura, Dados, Registro, Posicao, Linhas };

// A dataset: fields, rows held in memory, a cursor, a local sort, a filter and record editing.
// Queries fill it from the engine; in-memory tables from their field definitions.
class TDataSet {
public:
    TDataSet();
    virtual ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    std::string Name() const { return m_nome; }
    void Name(const std::string& n) { m_nome = n; }

    virtual void Open();
    virtual void Close();
    // Reads the rows again where they come from (queries, client datasets fed by a provider).
    virtual void Refresh() {}
    bool Active() const { return m_estado != dsInactive; }
    void Active(bool a) { a ? Open() : Close(); }
    TDataSetState State() const { return m_estado; }
    // Open and open to edits (in-memory tables; queries only with local edits).
    bool CanModify() const { return Active() && Editavel(); }

    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    // Every row: a query that fetches as it is read fetches the rest first.
    int RecordCount() const;
    bool IsEmpty() const { return LinhasCarregadas() == 0 && !m_maisLinhas; }
    // Rows in view so far, without fetching (grids); RecordCount() once nothing is left at the source.
    int LinhasCarregadas() const { return Active() ? int(m_visao.size()) : 0; }
    // The source holds rows not fetched yet.
    bool TemMaisLinhas() const { return Active() && m_maisLinhas; }
    // Rows a step of the cursor past the fetched ones asks for.
    static constexpr int kLinhasPorBusca = 50;
    // Fetches up to n more rows at the end of the view; false when none came.
    bool CarregarMais(int n);
    void CarregarTudo();
    // 1-based position of the current record, 0 when there is none.
    int RecNo() const;
    void RecNo(int n);

    int FieldCount() const { return int(m_campos.size()); }
    TField& Fields(int i) { return *m_campos.at(size_t(i)); }
    // Throws EDatabaseError "<name>: Field 'X' not found"; names compare without case.
    TField& FieldByName(const std::string& nome);
    TField* FindField(const std::string& nome);
    TFieldDefs& FieldDefs() { return m_defs; }

    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();

    // Local order: "A;B", a field followed by ":D" (or " desc") sorts descending, ":N" without case.
    std::string IndexFieldNames() const { return m_indice; }
    void IndexFieldNames(const std::string& campos);
    // Filter expression: comparisons (= <> < > <= >=), AND, OR, NOT, IS [NOT] NULL, LIKE, IN, UPPER/LOWER/TRIM;
    // 'abc*' matches texts that start with abc unless foNoPartialCompare.
    std::string Filter() const { return m_filtroTexto; }
    void Filter(const std::string& expressao);
    bool Filtered() const { return m_filtrado; }
    void Filtered(bool f);
    TFilterOptions FilterOptions() const { return m_opcoesFiltro; }
    void FilterOptions(TFilterOptions o);
    // A record filter of code, applied together with the filter text while Filtered.
    std::function<bool(TDataSet&)> OnFilterRecord;

    // Moves to the first record whose fields (";"-separated) match the values; false leaves the cursor.
    bool Locate(const std::string& campos, const TValores& valores, TLocateOptions opcoes = 0);
    bool Locate(const std::string& campos, const TValor& valor, TLocateOptions opcoes = 0)
    {
        return Locate(campos, TValores{valor}, opcoes);
    }
    // The value of campoResultado in the first matching record, null when none; the cursor stays.
    TValor Lookup(const std::string& campos, const TValores& valores, const std::string& campoResultado);

    // SUM, COUNT, MIN, MAX or AVG of a field over the records in view, nulls left out; SUM of money stays exact.
    // COUNT of no records is 0, the others null.
    TValor Agregado(const std::string& funcao, const std::string& campo);

    // A record's identity that survives sorts and filters; -1 when there is none.
    int GetBookmark() const;
    bool GotoBookmark(int marca);

    void DisableControls() { ++m_controlesDesligados; }
    void EnableControls();
    bool ControlsDisabled() const { return m_controlesDesligados > 0; }

    std::function<void(TDataSet&)> AfterOpen, BeforeClose, AfterScroll, BeforePost, AfterPost;
    // Row events: an exception out of BeforeEdit or BeforeDelete (EAbort) leaves the record as it was; one out of
    // BeforePost keeps the record in edit. AfterInsert runs once the new record's buffer is open.
    std::function<void(TDataSet&)> BeforeEdit, BeforeDelete, AfterInsert;

    // Watchers are told of changes (the grid model); the answer is the key to stop watching.
    int Observar(std::function<void(TEventoDataSet)> f);
    void Desobservar(int chave);

    struct NoFiltro;  // a compiled filter (filtro.cpp)

    // Value of field i in the current record (edit buffer while editing); the reference lasts until the record
    // or the dataset changes.
    const TValor& ValorCampo(int i) const;
    void ValorCampo(int i, const TValor& v) { ValorCampo(i, TValor(v)); }
    void ValorCampo(int i, TValor&& v);
    // Value of field i as stored, before the pending edit (null while inserting).
    TValor ValorOriginal(int i) const;
    // Value of field i in the record at view position linha (0-based), for grids.
    TValor ValorNaLinha(int linha, int campo) const;

protected:
    using Linha = std::vector<TValor>;

    // Fills the structure from m_defs (in-memory tables) or from the engine.
    void CriarCampos(const std::vector<TFieldDef>& defs);
    void AcrescentarLinha(Linha&& l) { m_linhas.push_back(std::move(l)); }
    // A source that fetches as it is read: up to n more rows through AcrescentarLinha, m_maisLinhas cleared at
    // its end.
    virtual void BuscarLinhas(int) { m_maisLinhas = false; }
    bool m_maisLinhas = false;
    // Called after rows were loaded: builds the view and goes to the first record.
    void Abrir();
    void Fechar();
    // After rows changed in bulk: rebuilds the view and goes to the first record.
    void Reorganizar();
    virtual bool Editavel() const { return false; }
    void Avisar(TEventoDataSet e);
    // Orders as IndexFieldNames does, for a named index: IndexFieldNames then reads empty.
    void OrdemDoIndice(const std::string& campos);
    // The order set by OrdemDoIndice, empty once IndexFieldNames is set.
    const std::string& OrdemDoIndiceAtual() const { return m_ordemDoIndice; }
    std::vector<std::unique_ptr<TField>> m_campos;
    TFieldDefs m_defs;
    std::vector<Linha> m_linhas;

private:
    struct ChaveOrdem { int campo; bool desc; bool semCaixa; };

    std::vector<ChaveOrdem> LerOrdem(const std::string& campos);
    void ReconstruirVisao();
    bool Passa(int linha);
    bool Menor(int a, int b) const;
    void Posicionar(int pos);
    void IrPara(int pos);
    void ExigirAtivo() const;
    // pConvertidos: the values are already of their fields' types (ConverterParaCampos).
    bool Casa(int linha, const std::vector<int>& campos, const TValores& valores, TLocateOptions o,
              bool pConvertidos = false) const;
    // The values converted to their fields' types once for a search; false when one cannot be, as no row matches.
    bool ConverterParaCampos(const std::vector<int>& campos, const TValores& valores, TValores& pConvertidos) const;
    int CursorLinha() const;

    // Locate's index over the rows (not the view) for one list of text fields, asked for exactly: the rows of a
    // key, kept up to date by Post and extended to appended rows; verified on use, so a stale row is never an
    // answer. Built at the second search of the same fields (a single search reads the rows once, as before).
    // Rows loaded anew, closed or deleted drop it.
    struct TIndiceDeBusca {
        std::vector<int> campos;
        std::unordered_map<std::string, std::vector<int>> linhas;
        size_t cobertas = 0;
        bool usavel = true;
        bool pedido = false;
    };
    TIndiceDeBusca* IndiceDeBusca(const std::vector<int>& campos);
    bool ChaveDeBusca(const Linha& l, const std::vector<int>& campos, std::string& pChave) const;
    void IndexarLinha(TIndiceDeBusca& ix, int linha);
    // -1: the index cannot answer (the linear search does); else the view position found, or m_visao.size().
    long PosicaoPeloIndice(const std::vector<int>& campos, const TValores& alvos);
    void DescartarIndices() { m_indicesDeBusca.clear(); }
    std::vector<TIndiceDeBusca> m_indicesDeBusca;

    std::string m_nome;
    TDataSetState m_estado = dsInactive;
    std::vector<int> m_visao;  // view position -> row
    int m_pos = -1;
    bool m_eof = true, m_bof = true;
    Linha m_buffer;
    int m_linhaEditada = -1;
    std::string m_indice;
    std::string m_ordemDoIndice;
    void AplicarOrdem(const std::string& campos, bool doIndice);
    std::vector<ChaveOrdem> m_ordem;
    std::string m_filtroTexto;
    std::shared_ptr<NoFiltro> m_filtro;
    bool m_filtrado = false;
    TFilterOptions m_opcoesFiltro = 0;
    int m_controlesDesligados = 0;
    std::map<int, std::function<void(TEventoDataSet)>> m_observadores;
    int m_proximoObservador = 1;

    friend class TDataSetFiltro;
};
