#include "nCalculoContainer_U.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "nAvisoPrevioLegal_U.h"
#include "platform/payroll/rules/nDataExperienciaFuncionario_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace payroll {

using namespace fw;

// ---------------------------------------------------------------- statements

namespace {

// The worker, his current union and the experience-contract terms.
const std::string kTextoFuncionario =
    "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, P.NOMEFUNC, F.DATAADM, F.DATADEM, F.DIACONTREXP, "
    "F.DIAPRORROGCONTREXP, "
    "(SELECT MAX(S.CODIGOSIND) FROM FUNCSINDICATO S WHERE S.CODIGOEMPRESA = F.CODIGOEMPRESA "
    "AND S.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND " +
    CondicaoVigente({.tabela = "FUNCSINDICATO",
                     .coluna = "DATAINICIAL",
                     .linha = "S",
                     .chaves = ChavesContrato("F"),
                     .data = ":DATAREF"}) +
    ") AS CODIGOSIND "
    "FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "
    "WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA AND %0:s ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR";

// The stability rows that touch the month.
constexpr const char* kTextoFuncEstabil =
    "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.DATAINICIAL, F.CODIGOESTABIL, E.DESCRESTABIL, F.DATAFINAL "
    "FROM FUNCESTABIL F LEFT JOIN ESTABILIDADE E ON E.CODIGOESTABIL = F.CODIGOESTABIL "
    "WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA AND (F.DATAFINAL IS NULL OR F.DATAFINAL >= :DATAINICIO) "
    "AND F.DATAINICIAL <= :DATAFIM AND %0:s ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.DATAINICIAL";

// The workers' unions with their base date: the effect date of the latest
// collective agreement by the date. "%0:s" is the union's start column;
// PATRONAL 0 keeps the workers' unions.
constexpr const char* kTextoSindicato06 =
    "SELECT S.CODIGOSIND, S.NOMESIND, S.%0:s AS DATAINICIAL, "
    "(SELECT MAX(D.DATABASECALC) FROM SINDDISSIDIO D WHERE D.CODIGOSINDICATO = S.CODIGOSIND "
    "AND D.DATABASECALC <= :DATAREF) AS DATABASECALC "
    "FROM SINDICATO S WHERE (S.%0:s IS NULL OR S.%0:s <= :DATAREF) "
    "AND CASE WHEN S.PATRONAL = '1' THEN 1 ELSE 0 END = :PATRONAL ORDER BY S.CODIGOSIND";

// The notices ("%0:s", the notice table) whose termination was calculated
// (it has pay items).
constexpr const char* kTextoAvPrevRescisao =
    "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.COMPLEMENTAR, F.SEQ, F.DATAAVPREVIO, R.DATARESC "
    "FROM %0:s F JOIN RESCISAO R ON R.CODIGOEMPRESA = F.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR "
    "AND R.COMPLEMENTAR = F.COMPLEMENTAR "
    "WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA AND %1:s AND EXISTS (SELECT 1 FROM RESCISAOEVENTO V "
    "WHERE V.CODIGOEMPRESA = R.CODIGOEMPRESA AND V.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR "
    "AND V.COMPLEMENTAR = R.COMPLEMENTAR) ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.COMPLEMENTAR, F.SEQ";

// The notices in force in the month.
constexpr const char* kTextoFuncAvPrev =
    "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.COMPLEMENTAR, F.SEQ, F.AVISOPREVIO, F.DATAAVPREVIO, F.DATARESC "
    "FROM FUNCAVISOPREVIO F WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND (F.DATARESC IS NULL OR F.DATARESC >= :DATAINICIO) AND F.DATAAVPREVIO <= :DATAFIM AND %0:s "
    "ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.COMPLEMENTAR, F.SEQ";

constexpr const char* kTextoAfastamento =
    "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.DATAAFAST, F.SEQ, F.CODIGOSIT, S.DESCRSIT, F.DATATERMINO, "
    "F.DATAPREVTERMINO FROM AFASTAMENTO F LEFT JOIN SITUACAO S ON S.CODIGOSIT = F.CODIGOSIT "
    "WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA AND %0:s ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.DATAAFAST, F.SEQ";

constexpr const char* kTextoPeriodoAquis =
    "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.DATAINICIAL, F.DATAFINAL, F.SITPERIODO, F.DATALIMPGTO "
    "FROM PERIODOAQUIS F WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA AND %0:s "
    "ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.DATAINICIAL";

constexpr const char* kTextoProgFerias =
    "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.DATAINICIAL, F.INICPROGFERIAS, F.FIMPROGFERIAS, F.DIASFERIAS, "
    "F.SEQRECIBOFERIAS FROM PROGFERIAS F WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA AND %0:s "
    "ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.INICPROGFERIAS";

// The exams with the months after which each is renewed.
constexpr const char* kTextoFuncExameMedico =
    "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.CODIGOEXAMEMED, E.DESCREXAMEMED, E.MESESRENOV, F.DATAEXAME, "
    "F.DATAREALIZADO FROM FUNCEXAMEMED F LEFT JOIN EXAMEMEDICO E ON E.CODIGOEXAMEMED = F.CODIGOEXAMEMED "
    "WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA AND %0:s "
    "ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.CODIGOEXAMEMED, F.DATAEXAME";

// The leaves up to the date whose days do not count as service for the notice.
constexpr const char* kTextoAfastTempoServ =
    "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.DATAAFAST, F.SEQ, F.DATATERMINO FROM AFASTAMENTO F "
    "JOIN SITUACAO S ON S.CODIGOSIT = F.CODIGOSIT "
    "WHERE F.DATAAFAST <= :DATAFIM AND F.CODIGOEMPRESA = :CODIGOEMPRESA AND S.TEMPOSERVICODIASAVISOPREVIO = '0' "
    "AND %0:s ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.DATAAFAST, F.SEQ";

// The job in force at the date.
const std::string kTextoFuncCargo =
    "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.DATAINICIAL, F.CODIGOCARGO, C.DESCRCARGO FROM FUNCCARGO F "
    "LEFT JOIN CARGO C ON C.CODIGOCARGO = F.CODIGOCARGO WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA AND %0:s AND " +
    CondicaoVigente({.tabela = "FUNCCARGO",
                     .coluna = "DATAINICIAL",
                     .linha = "F",
                     .chaves = ChavesContrato("F"),
                     .data = ":DATAFIM"}) +
    " ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR";

constexpr const char* kTextoFuncDoc =
    "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.DATAINICIAL, F.DESCRICAO FROM FUNCDOCUMENTO F "
    "WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA AND %0:s ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.DATAINICIAL";

// The pay items, to name those a check lists.
constexpr const char* kTextoNotEvento = "SELECT E.CODIGOEVENTO, E.DESCREVENTO FROM EVENTO E ORDER BY E.CODIGOEVENTO";

// The office's settings: two "0" columns (the whole office, every
// contract) before the switches and their days.
constexpr const char* kTextoRuvNotificacao =
    "SELECT '0' AS CODIGOEMPRESA, '0' AS CODIGOFUNCCONTR, N.NOTFERIAS, N.NOTFERIASQTDDIASANTES, N.NOTBASEAVISOS, "
    "N.NOTPERIODOSAVISAR, N.NOTAVISAPROGFERIAS, N.NOTVENCCONTRATEXP, N.NOTCONSIDCONTARTOEXP, N.NOTHISTEFETIVACAO, "
    "N.NOTVENCCNH, N.NOTCNHQTDDIASANTES, N.NOTCNHCONTNUADA, N.NOTVENCEXAMEMED, N.NOTEXAMEPERIODICOS, "
    "N.NOTEXAMEQTDDIASANTES, N.NOTEXAMERETTRABALHO, N.NOTEXAMEMUDFUNCAO, N.NOTEXAMECONTINUADO, N.NOTFALTADOC, "
    "N.NOTVACINFREQ, N.NOTEVENTOCALC, N.NOTESTABILIDADE, N.NOT30ANTESDATABASE, N.NOTFERIASDOBRO, "
    "N.NOTAVISOPREVIOPROP, N.NOTPERIODOSCONFLIT, N.NOTRETAFAST, N.NOTRETAFASTQTDDIASANTES, N.NOTDEBITOFOLHA, "
    "N.NOTVALIDADESEGUROVIDA, N.NOTSEGVIDAQTDDIASANTES, N.NOTSEGVIDACONTINUADA, N.NOTPROGFERIASQTDDIASANTES, "
    "N.NOTVENCONTEXPQTDDIASANTES, N.NOTAVISOPREVIO, N.NOTAVISOPREVIOQTDDIASANTES, N.NOTAVISOPREVIORESCISAOCALC, "
    "N.NOTDATASINDICATOCATEG, N.NOTDATASINDCATQTDDIASANTES FROM RUVNOTIFICACAO N ORDER BY N.CODIGONOTIFICACAO";

struct TnSQLNotificacao {
  const char* nome;
  const char* texto;
};

const TnSQLNotificacao kSQLsNotificacao[] = {
    {kSQLRuvNotificacaoCfgEmpresaRuv,
     "SELECT C.CODIGOEMPRESA, C.CODIGOPERCALCULO FROM CFGEMPRESARUV C WHERE C.CODIGOEMPRESA = :CODIGOEMPRESA"},
    {kSQLRuvNotificacaoFuncionario, kTextoFuncionario.c_str()},
    {kSQLRuvNotificacaoEmp, "SELECT A.CODIGOEMPRESA, A.NOMEEMPRESA FROM EMPRESA A WHERE %0:s"},
    {kSQLRuvNotificacaoFuncEstabil, kTextoFuncEstabil},
    {kSQLSindicato06, kTextoSindicato06},
    {kSQLRuvNotificacaoAvPrevRescisao, kTextoAvPrevRescisao},
    {kSQLRuvNotificacaoFuncAvPrev, kTextoFuncAvPrev},
    {kSQLRuvNotificacaoAfastamento, kTextoAfastamento},
    {kSQLRuvNotificacaoPeriodoAquis, kTextoPeriodoAquis},
    {kSQLRuvNotificacaoProgFerias, kTextoProgFerias},
    {kSQLRuvNotificacaoFuncExameMedico, kTextoFuncExameMedico},
    {kSQLRuvNotificacaoAfastTempoServ, kTextoAfastTempoServ},
    {kSQLRuvNotificacaoFuncCargo, kTextoFuncCargo.c_str()},
    {kSQLRuvNotificacaoFuncDoc, kTextoFuncDoc},
    {kSQLRuvNotificacaoNotEvento, kTextoNotEvento},
};

// Each "%n:s" takes the n-th argument. The arguments come from code (a
// condition FiltroInclusion built, a table or column name), never from
// what a person typed.
std::string ComArgumentos(std::string texto, const std::vector<std::string>& argumentos) {
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    const std::string marca = "%" + std::to_string(i) + ":s";
    for (std::size_t pos = texto.find(marca); pos != std::string::npos;
         pos = texto.find(marca, pos + argumentos[i].size()))
      texto.replace(pos, marca.size(), argumentos[i]);
  }
  return texto;
}

// Checked on every opening: a unit's shut-down may have removed them (two
// threads registering the same text at once only count one more owner).
void GarantirSQLNotificacao() {
  for (const TnSQLNotificacao& s : kSQLsNotificacao)
    if (!ExisteSQLNomeado(s.nome)) RegistrarSQL(s.nome, s.texto);
}

}  // namespace

void RemoverSQLNotificacao() {
  for (const TnSQLNotificacao& s : kSQLsNotificacao) RemoverSQL(s.nome);
}

// ---------------------------------------------------------------- the container

TCalculoContainer::TCalculoContainer(TnParametrosContainer parametros) : p_(std::move(parametros)) {
  for (std::string* t : {&p_.codigoEmpresa, &p_.codigoEstab, &p_.classifOrgan, &p_.codigoSind, &p_.funcs})
    *t = std::string(ApararEspacos(*t));
  condicao_ = FiltroInclusion("F.CODIGOFUNCCONTR", p_.funcs, false);
  if (condicao_.empty()) condicao_ = "1 = 1";
}

TCalculoContainer::~TCalculoContainer() = default;

void TCalculoContainer::Abrir() { Abrir(TnContextoHost::Atual().Conexao()); }

TnClientDataSet& TCalculoContainer::Executar(TnDMConexao& conexao, std::string_view nome,
                                             const std::vector<std::string>& argumentos,
                                             const TnParametros& valores) {
  const std::string* texto = PegarSQLNomeado(nome, conexao.PegarTipoCon());
  if (!texto) throw std::logic_error("Comando não registrado: " + std::string(nome));
  auto ds = ExecutarSQL(conexao, ComArgumentos(*texto, argumentos), valores);
  TnClientDataSet& r = *ds;
  dados_[std::string(nome)] = std::move(ds);
  return r;
}

void TCalculoContainer::Abrir(TnDMConexao& conexao) {
  GarantirSQLNotificacao();
  examesPorData_.reset();
  dados_.clear();
  const TnValor empresa(p_.empresa);
  const TnData ref = DataReferencia();
  Executar(conexao, kSQLRuvNotificacaoCfgEmpresaRuv, {}, {{"CODIGOEMPRESA", empresa}});
  Executar(conexao, kSQLRuvNotificacaoFuncionario, {condicao_}, {{"DATAREF", ref}, {"CODIGOEMPRESA", empresa}})
      .SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
  Executar(conexao, kSQLRuvNotificacaoEmp, {"A.CodigoEmpresa = " + std::to_string(p_.empresa)}, {});
  dados_[kDataSetRuvNotificacao] = ExecutarSQL(conexao, kTextoRuvNotificacao);
  Executar(conexao, kSQLRuvNotificacaoFuncEstabil, {condicao_},
           {{"CODIGOEMPRESA", empresa}, {"DATAINICIO", p_.inicio}, {"DATAFIM", p_.fim}});
  Executar(conexao, kSQLSindicato06, {"DataInicial"}, {{"DATAREF", p_.fim}, {"PATRONAL", 0}});
  Executar(conexao, kSQLRuvNotificacaoAvPrevRescisao, {"FuncAvisoPrevio", condicao_}, {{"CODIGOEMPRESA", empresa}});
  Executar(conexao, kSQLRuvNotificacaoFuncAvPrev, {condicao_},
           {{"CODIGOEMPRESA", empresa}, {"DATAINICIO", p_.inicio}, {"DATAFIM", p_.fim}});
  Executar(conexao, kSQLRuvNotificacaoAfastamento, {condicao_}, {{"CODIGOEMPRESA", empresa}});
  Executar(conexao, kSQLRuvNotificacaoPeriodoAquis, {condicao_}, {{"CODIGOEMPRESA", empresa}});
  Executar(conexao, kSQLRuvNotificacaoProgFerias, {condicao_}, {{"CODIGOEMPRESA", empresa}});
  TnClientDataSet& exames =
      Executar(conexao, kSQLRuvNotificacaoFuncExameMedico, {condicao_}, {{"CODIGOEMPRESA", empresa}});
  examesPorData_ = std::make_unique<TnClientDataSet>();
  examesPorData_->CloneCursor(exames);
  examesPorData_->SetIndexFieldNames("CODIGOEMPRESA;CodigoFuncContr;DATAREALIZADO");
  Executar(conexao, kSQLRuvNotificacaoAfastTempoServ, {condicao_}, {{"DATAFIM", p_.fim}, {"CODIGOEMPRESA", empresa}});
  Executar(conexao, kSQLRuvNotificacaoFuncCargo, {condicao_}, {{"CODIGOEMPRESA", empresa}, {"DATAFIM", p_.fim}});
  Executar(conexao, kSQLRuvNotificacaoFuncDoc, {condicao_}, {{"CODIGOEMPRESA", empresa}});
  Executar(conexao, kSQLRuvNotificacaoNotEvento, {}, {});
}

TnClientDataSet* TCalculoContainer::DataSet(std::string_view nome) const {
  auto it = dados_.find(nome);
  return it == dados_.end() ? nullptr : it->second.get();
}

TnClientDataSet& TCalculoContainer::Funcionarios() const {
  TnClientDataSet* ds = DataSet(kSQLRuvNotificacaoFuncionario);
  if (!ds) throw std::logic_error("O contêiner de notificações não foi aberto");
  return *ds;
}

bool TCalculoContainer::LocalizarFuncionario(int empresa, int contrato) const {
  return Funcionarios().FindKey({TnValor(empresa), TnValor(contrato)});
}

// ---------------------------------------------------------------- the filter

namespace {

constexpr int kDiasAntesDataBase = 30;

TnData DataDe(const TnClientDataSet& ds, std::string_view campo) {
  const TnValor v = ds.FieldByName(campo).Valor();
  return v.EhNulo() ? TnData() : v.ComoData();
}
int InteiroDe(const TnClientDataSet& ds, std::string_view campo) {
  const TnValor v = ds.FieldByName(campo).Valor();
  return v.EhNulo() ? 0 : v.ComoInteger();
}

// The worker's checks: the settings row, the worker row and the manager.
class TnChecagensFuncionario {
 public:
  TnChecagensFuncionario(const TCalculoContainer& c, TnClientDataSet& cfg, TnRuvGerenteNotificacao& g)
      : c_(c), cfg_(cfg), g_(g), ref_(c.DataReferencia()) {
    const TnClientDataSet& f = c.Funcionarios();
    empresa_ = InteiroDe(f, "CODIGOEMPRESA");
    contrato_ = InteiroDe(f, "CODIGOFUNCCONTR");
    nome_ = f.FieldByName("NOMEFUNC").ComoString();
    admissao_ = DataDe(f, "DATAADM");
    demissao_ = DataDe(f, "DATADEM");
    sindicato_ = InteiroDe(f, "CODIGOSIND");
    diasExp_ = InteiroDe(f, "DIACONTREXP");
    diasProrrog_ = InteiroDe(f, "DIAPRORROGCONTREXP");
  }

  // Dismissed before the date: only his notices are followed up.
  bool Demitido() const { return !demissao_.EhZero() && demissao_ < ref_; }

  bool Ligado(std::string_view chave) const { return cfg_.FieldByName(chave).ComoString() == "1"; }
  // The days ahead of a setting; the container's horizon when it gives none.
  int Antes(std::string_view campo) const {
    const int d = InteiroDe(cfg_, campo);
    return d > 0 ? d : c_.Parametros().horizonte;
  }
  bool Proximo(TnData data, int dias) const { return !data.EhZero() && data >= ref_ && data <= ref_.SomarDias(dias); }

  // Calls f on each row of the statement's dataset that is the worker's.
  template <class F>
  void ParaCada(std::string_view nome, F&& f) const {
    TnClientDataSet* ds = c_.DataSet(nome);
    if (!ds) return;
    for (ds->First(); !ds->Eof(); ds->Next())
      if (InteiroDe(*ds, "CODIGOEMPRESA") == empresa_ && InteiroDe(*ds, "CODIGOFUNCCONTR") == contrato_) f(*ds);
  }

  void Adicionar(std::string_view caption, std::vector<TnCampoChecagem> extras, TnValores valores) {
    std::vector<TnCampoChecagem> campos = {{"CODIGOEMPRESA", "Empresa", {TnTipoCampo::Integer}},
                                           {"CODIGOFUNCCONTR", "Contrato", {TnTipoCampo::Integer}},
                                           {"NOMEFUNC", "Nome", {TnTipoCampo::String, 100}}};
    campos.insert(campos.end(), std::make_move_iterator(extras.begin()), std::make_move_iterator(extras.end()));
    TnValores linha = {TnValor(empresa_), TnValor(contrato_), TnValor(nome_)};
    linha.insert(linha.end(), std::make_move_iterator(valores.begin()), std::make_move_iterator(valores.end()));
    g_.Checagem(caption, campos).Adicionar(std::move(linha));
  }

  static TnValor Data(TnData d) { return d.EhZero() ? TnValor() : TnValor(d); }

  // NOTFERIAS and NOTFERIASDOBRO over the open periods: due when the
  // base date (NOTBASEAVISOS 1 the limit date, 2 the concession end) falls
  // within the days ahead, doubled once it has passed.
  void Ferias() {
    const bool vencer = Ligado("NOTFERIAS"), dobro = Ligado("NOTFERIASDOBRO");
    if (!vencer && !dobro) return;
    const int dias = Antes("NOTFERIASQTDDIASANTES");
    const int maxPeriodos = InteiroDe(cfg_, "NOTPERIODOSAVISAR");
    const bool peloFimConcessao = InteiroDe(cfg_, "NOTBASEAVISOS") == 2;
    int avisados = 0;
    const std::vector<TnCampoChecagem> campos = {{"DATAINICIAL", "Início Período", {TnTipoCampo::Date}},
                                                 {"DATAFINAL", "Fim Período", {TnTipoCampo::Date}},
                                                 {"DATALIMITE", "Data Limite", {TnTipoCampo::Date}}};
    ParaCada(kSQLRuvNotificacaoPeriodoAquis, [&](const TnClientDataSet& p) {
      if (InteiroDe(p, "SITPERIODO") != 1) return;
      const TnData fim = DataDe(p, "DATAFINAL");
      TnData limite = DataDe(p, "DATALIMPGTO");
      if (limite.EhZero() || peloFimConcessao) limite = fim.SomarMeses(12);
      if (fim.EhZero() || fim >= ref_) return;
      const TnValores linha = {Data(DataDe(p, "DATAINICIAL")), Data(fim), Data(limite)};
      if (limite < ref_) {
        if (dobro) Adicionar(kCaptionFeriasDobro, campos, linha);
      } else if (vencer && limite <= ref_.SomarDias(dias) && (maxPeriodos <= 0 || avisados < maxPeriodos)) {
        ++avisados;
        Adicionar(kCaptionFeriasVencer, campos, linha);
      }
    });
  }

  // NOTAVISAPROGFERIAS: scheduled vacations starting within the days ahead.
  void FeriasProgramadas() {
    if (!Ligado("NOTAVISAPROGFERIAS")) return;
    const int dias = Antes("NOTPROGFERIASQTDDIASANTES");
    ParaCada(kSQLRuvNotificacaoProgFerias, [&](const TnClientDataSet& p) {
      const TnData inicio = DataDe(p, "INICPROGFERIAS");
      if (!Proximo(inicio, dias)) return;
      Adicionar(kCaptionFeriasProgramadas,
                {{"DATAINICIAL", "Início Período", {TnTipoCampo::Date}},
                 {"INICPROGFERIAS", "Início Férias", {TnTipoCampo::Date}},
                 {"DIASFERIAS", "Dias de Férias", {TnTipoCampo::Integer}}},
                {Data(DataDe(p, "DATAINICIAL")), Data(inicio), TnValor(InteiroDe(p, "DIASFERIAS"))});
    });
  }

  // NOTESTABILIDADE: the stability rows in force at the date.
  void Estabilidade() {
    if (!Ligado("NOTESTABILIDADE")) return;
    ParaCada(kSQLRuvNotificacaoFuncEstabil, [&](const TnClientDataSet& e) {
      const TnData inicio = DataDe(e, "DATAINICIAL"), fim = DataDe(e, "DATAFINAL");
      if (inicio > ref_ || (!fim.EhZero() && fim < ref_)) return;
      Adicionar(kCaptionEstabilidade,
                {{"CODIGOESTABIL", "Estabilidade", {TnTipoCampo::Integer}},
                 {"DESCRESTABIL", "Descrição", {TnTipoCampo::String, 100}},
                 {"DATAINICIAL", "Data Inicial", {TnTipoCampo::Date}},
                 {"DATAFINAL", "Data Final", {TnTipoCampo::Date}}},
                {TnValor(InteiroDe(e, "CODIGOESTABIL")), e.FieldByName("DESCRESTABIL").Valor(), Data(inicio),
                 Data(fim)});
    });
  }

  // NOT30ANTESDATABASE: the next anniversary of the union's base date
  // falls within 30 days.
  void DataBase() {
    if (!Ligado("NOT30ANTESDATABASE") || sindicato_ == 0) return;
    TnClientDataSet* s = c_.DataSet(kSQLSindicato06);
    if (!s || !s->Locate("CODIGOSIND", {TnValor(sindicato_)})) return;
    const TnData base = DataDe(*s, "DATABASECALC");
    if (base.EhZero()) return;
    TnData proxima = base.SomarAnos(std::max(0, ref_.Ano() - base.Ano()));
    if (proxima < ref_) proxima = proxima.SomarAnos(1);
    if (!Proximo(proxima, kDiasAntesDataBase)) return;
    Adicionar(kCaptionDataBase,
              {{"CODIGOSIND", "Sindicato", {TnTipoCampo::Integer}},
               {"NOMESIND", "Nome do Sindicato", {TnTipoCampo::String, 50}},
               {"DATABASE", "Data Base", {TnTipoCampo::Date}}},
              {TnValor(sindicato_), s->FieldByName("NOMESIND").Valor(), Data(proxima)});
  }

  // NOTVENCCONTRATEXP: the experience term (and, with
  // NOTCONSIDCONTARTOEXP, its extension) ends within the days ahead.
  void ContratoExperiencia() {
    if (!Ligado("NOTVENCCONTRATEXP") || admissao_.EhZero()) return;
    const int dias = Antes("NOTVENCONTEXPQTDDIASANTES");
    const TnDataExperienciaFuncionario exp(diasExp_, diasProrrog_, admissao_);
    std::vector<TnData> fins = {exp.PegarDataExeperiencia1()};
    if (Ligado("NOTCONSIDCONTARTOEXP") && diasProrrog_ > 0) fins.push_back(exp.PegarDataExeperiencia2());
    for (TnData fim : fins) {
      if (!Proximo(fim, dias)) continue;
      Adicionar(kCaptionContratoExperiencia,
                {{"DATAADM", "Admissão", {TnTipoCampo::Date}}, {"DATAVENCIMENTO", "Vencimento", {TnTipoCampo::Date}}},
                {Data(admissao_), Data(fim)});
    }
  }

  // NOTVENCEXAMEMED: for each exam kind with a renewal, the last one done
  // plus its months is due within the days ahead (or overdue).
  void ExameMedico() {
    if (!Ligado("NOTVENCEXAMEMED")) return;
    const int dias = Antes("NOTEXAMEQTDDIASANTES");
    std::map<int, std::pair<TnData, int>> ultimos;  // exam kind -> last done, renewal months
    std::map<int, TnValor> descricoes;
    ParaCada(kSQLRuvNotificacaoFuncExameMedico, [&](const TnClientDataSet& e) {
      const TnData feito = DataDe(e, "DATAREALIZADO");
      const int meses = InteiroDe(e, "MESESRENOV");
      const int exame = InteiroDe(e, "CODIGOEXAMEMED");
      if (feito.EhZero() || meses <= 0) return;
      auto& u = ultimos[exame];
      if (feito > u.first) u = {feito, meses};
      descricoes[exame] = e.FieldByName("DESCREXAMEMED").Valor();
    });
    for (const auto& [exame, u] : ultimos) {
      const TnData vence = u.first.SomarMeses(u.second);
      if (vence > ref_.SomarDias(dias)) continue;
      Adicionar(kCaptionExameMedico,
                {{"CODIGOEXAMEMED", "Exame", {TnTipoCampo::Integer}},
                 {"DESCREXAMEMED", "Descrição", {TnTipoCampo::String, 100}},
                 {"DATAREALIZADO", "Realizado em", {TnTipoCampo::Date}},
                 {"DATAVENCIMENTO", "Vencimento", {TnTipoCampo::Date}}},
                {TnValor(exame), descricoes[exame], Data(u.first), Data(vence)});
    }
  }

  // NOTRETAFAST: a leave whose return (the day after its end, or after its
  // expected end) falls within the days ahead.
  void RetornoAfastamento() {
    if (!Ligado("NOTRETAFAST")) return;
    const int dias = Antes("NOTRETAFASTQTDDIASANTES");
    ParaCada(kSQLRuvNotificacaoAfastamento, [&](const TnClientDataSet& a) {
      TnData fim = DataDe(a, "DATATERMINO");
      if (fim.EhZero()) fim = DataDe(a, "DATAPREVTERMINO");
      if (fim.EhZero()) return;
      const TnData retorno = fim.SomarDias(1);
      if (!Proximo(retorno, dias)) return;
      Adicionar(kCaptionRetornoAfastamento,
                {{"DATAAFAST", "Afastamento", {TnTipoCampo::Date}},
                 {"DESCRSIT", "Situação", {TnTipoCampo::String, 100}},
                 {"DATARETORNO", "Retorno", {TnTipoCampo::Date}}},
                {Data(DataDe(a, "DATAAFAST")), a.FieldByName("DESCRSIT").Valor(), Data(retorno)});
    });
  }

  // NOTAVISOPREVIO: the notices in force in the month; NOTAVISOPREVIORESCISAOCALC:
  // the notices whose termination was calculated.
  void AvisoPrevio() {
    const std::vector<TnCampoChecagem> campos = {{"SEQ", "Sequência", {TnTipoCampo::Integer}},
                                                 {"DATAAVPREVIO", "Data Aviso", {TnTipoCampo::Date}},
                                                 {"DATARESC", "Data Rescisão", {TnTipoCampo::Date}}};
    if (Ligado("NOTAVISOPREVIO"))
      ParaCada(kSQLRuvNotificacaoFuncAvPrev, [&](const TnClientDataSet& a) {
        Adicionar(kCaptionAvisoPrevio, campos,
                  {TnValor(InteiroDe(a, "SEQ")), Data(DataDe(a, "DATAAVPREVIO")), Data(DataDe(a, "DATARESC"))});
      });
    if (Ligado("NOTAVISOPREVIORESCISAOCALC"))
      ParaCada(kSQLRuvNotificacaoAvPrevRescisao, [&](const TnClientDataSet& a) {
        Adicionar(kCaptionAvisoPrevioRescisao, campos,
                  {TnValor(InteiroDe(a, "SEQ")), Data(DataDe(a, "DATAAVPREVIO")), Data(DataDe(a, "DATARESC"))});
      });
  }

  // NOTAVISOPREVIOPROP: a worker with a full year of service has a notice
  // longer than 30 days (3 a year, 90 at most); the leaves whose days do
  // not count as service for it are taken off.
  void AvisoPrevioProporcional() {
    if (!Ligado("NOTAVISOPREVIOPROP") || admissao_.EhZero()) return;
    int descontar = 0;
    ParaCada(kSQLRuvNotificacaoAfastTempoServ, [&](const TnClientDataSet& a) {
      const TnData inicio = DataDe(a, "DATAAFAST");
      TnData fim = DataDe(a, "DATATERMINO");
      if (fim.EhZero() || fim > ref_) fim = ref_;
      if (!inicio.EhZero() && inicio <= fim) descontar += fim.Dias() - inicio.Dias() + 1;
    });
    const int anos = AnosServicoAvisoPrevio(admissao_.SomarDias(descontar), ref_);
    if (anos < 1) return;
    const int dias = DiasAvisoPrevioLegal(anos);
    Adicionar(kCaptionAvisoPrevioProporcional,
              {{"DATAADM", "Admissão", {TnTipoCampo::Date}},
               {"ANOSSERVICO", "Anos de Serviço", {TnTipoCampo::Integer}},
               {"DIASAVISO", "Dias de Aviso", {TnTipoCampo::Integer}}},
              {Data(admissao_), TnValor(anos), TnValor(dias)});
  }

 private:
  const TCalculoContainer& c_;
  TnClientDataSet& cfg_;
  TnRuvGerenteNotificacao& g_;
  TnData ref_;
  int empresa_ = 0, contrato_ = 0, sindicato_ = 0, diasExp_ = 0, diasProrrog_ = 0;
  std::string nome_;
  TnData admissao_, demissao_;
};

}  // namespace

void TnRuvNotFiltroContainer::Verificar(TnRuvGerenteNotificacao& gerente) {
  if (!c_.LocalizarFuncionario(c_.Parametros().empresa, c_.ContratoAtual()))
    throw std::runtime_error(kMsgFuncionarioNaoEncontrado);
  TnClientDataSet* cfg = c_.DataSet(kDataSetRuvNotificacao);
  if (!cfg || cfg->IsEmpty()) return;
  cfg->First();
  TnChecagensFuncionario checagens(c_, *cfg, gerente);
  checagens.AvisoPrevio();
  if (checagens.Demitido()) return;
  checagens.Ferias();
  checagens.FeriasProgramadas();
  checagens.Estabilidade();
  checagens.DataBase();
  checagens.ContratoExperiencia();
  checagens.ExameMedico();
  checagens.RetornoAfastamento();
  checagens.AvisoPrevioProporcional();
}

}  // namespace payroll
