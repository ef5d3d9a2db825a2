/*
 * Keeps the fixed pay-item entries of a company's contracts (EVENTOFIXO), with an editing module,
 * a lookup twin and a method for the web client. Configuration reads published flags that decide
 * which apportionment columns are used. Changing the item, contract or other company sets up the
 * row again: which amounts are open, and which apportionment is proposed. Saving goes through
 * ValidarDado, whose checks throw to refuse the row and whose order matters, because some steps
 * alter values that later ones read. Imported rows skip the checks meant for typed entries.
 */
#include "nRuvDMEventoFixo_U.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "frame/nCategoriasMenu_U.h"
#include "frame/nSingleton_U.h"
#include "nRuvOEventosFixoVariavel_U.h"
#include "nRuvValidacoesEventos_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/nControleUsuario_U.h"
#include "platform/payroll/nRegrasFolha_U.h"
#include "platform/payroll/nRegrasHistorico_U.h"
#include "platform/payroll/nRegrasLancamento_U.h"
#include "platform/payroll/nRegistroEmpresa_U.h"
#include "platform/payroll/nRuvUtilEventoCodBenef_U.h"
#include "platform/payroll/nRuvUtilPrevidenciaComplementar_U.h"
#include "platform/payroll/nRuvUtilRubricaESocial_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kClasseEventoFixo = "TnRuvDMEventoFixo";

constexpr TnFatosClasse kFatosEventoFixo{
    .categoria = menu::kEventosFixos,
    .caption = "Eventos Fixos",
    .ordem = 10,
    .tabela = "EVENTOFIXO",
    .sql = "SELECT T.* FROM EVENTOFIXO T ORDER BY T.CODIGOEMPRESA, T.SEQ, T.CODIGOFUNCCONTR"};

// Contract, person and item are inner joins, so an entry lacking one of them is not listed. The
// other company is optional in an entry and needs the left join to keep those rows.
constexpr TnFatosClasse kFatosConsultaEventoFixo = ConsultaDe(
    kFatosEventoFixo,
    {.categoria = menu::kConsultaEventosFixos,
     .caption = "Eventos Fixos",
     .ordem = 10,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.CODIGOEVENTO, E.DESCREVENTO, T.SEQ, "
            "T.REFEREVENTO, T.VALOREVENTO, T.CODIGOOUTEMP, O.INSCRFEDERAL, T.CODIGOCENTROCUSTO, "
            "T.CODIGOPROFTIPOAULA, T.COMPETINICIAL, T.COMPETFINAL, T.ORIGEMDADO "
            "FROM EVENTOFIXO T "
            "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "
            "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "JOIN EVENTO E ON E.CODIGOEVENTO = T.CODIGOEVENTO "
            "LEFT JOIN OUTRAEMPRESA O ON O.CODIGOOUTEMP = T.CODIGOOUTEMP "
            "ORDER BY T.CODIGOEMPRESA, T.SEQ, T.CODIGOFUNCCONTR"});

// The suffix asks for "at or above": the last competence and the termination date are lowest
// limits, and the first gets its own condition in CondicaoCompetFinalAberta.
constexpr const char* kVerificaSelecao = "CodigoEmpresa;CompetFinal_MAIORIGUAL;DataDem_MAIORIGUAL";

constexpr int kProcedProporRateio = 1;
constexpr int kTipoOutEmpLocacao = 1;
constexpr int kTipoCentroCustoSintetico = 1;
constexpr int kStatusContratoProfBaixado = 2;

// An open-ended entry passes any lowest last competence.
std::optional<std::string> CondicaoCompetFinalAberta(const TnNomeSelecao& nome, const std::string& alias) {
  if (nome.operador != ">=" || !IguaisSemCaixa(nome.campo, "COMPETFINAL")) return std::nullopt;
  const std::string coluna = (alias.empty() ? std::string() : alias + ".") + "COMPETFINAL";
  // For alias T this gives "(T.COMPETFINAL>=:name OR T.COMPETFINAL IS NULL)". The brackets keep
  // the OR together when other conditions are joined with AND.
  return "(" + coluna + ">=:" + nome.nome + " OR " + coluna + " IS NULL)";
}

// The selection publishes the lowest last competence as a text.
void TiparCompetFinal(TnParametros& parametros) {
  // Positional parameters have no names to match, so they are left as they are.
  if (parametros.PorPosicao()) return;
  // Walks a copy, because Adicionar works on the same parameter list inside the loop.
  for (const TnParametro& p : std::vector<TnParametro>(parametros.Nomeados())) {
    if (!IguaisSemCaixa(p.nome, "CompetFinal_MAIORIGUAL") || p.valor.Tipo() != TnTipoCampo::String) continue;
    try {
      parametros.Adicionar(p.nome, p.valor.Converter(TnDefTipo{TnTipoCampo::Date}));
    } catch (const EConvertError&) {
      // Reported with the parameter's name and text, so the person can tell which selection value
      // is wrong.
      throw EDatabaseError("Data inválida na seleção " + p.nome + ": " + p.valor.ComoString());
    }
  }
}

bool Contem(std::initializer_list<int> lista, int v) { return std::find(lista.begin(), lista.end(), v) != lista.end(); }

TnData DataPublicada(std::string_view nome) {
  // A value that is blank or not a date in the Brazilian form becomes the default TnData instead
  // of an error.
  const std::optional<TnData> d = TnData::LerBR(ApararEspacos(PegarValorExternalVar(nome)));
  return d ? *d : TnData();
}

int InteiroPublicado(std::string_view nome) {
  const std::string texto(ApararEspacos(PegarValorExternalVar(nome)));
  try {
    // Blank text gives 0, and so does text without leading digits or beyond the range of int.
    // Digits followed by other text count up to where they end: "12a" gives 12.
    return texto.empty() ? 0 : std::stoi(texto);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

std::string MensagemEventoInterno() {
  char texto[160];
  // Bounded by the buffer: a longer message would be cut at 159 characters, not written past the
  // end.
  std::snprintf(texto, sizeof texto, kMsgEventoInterno, kPrimeiroEventoInterno);
  return texto;
}

// ---------------------------------------------------------------- selection

std::string TnRuvDMEventoFixo::PegarVerificaSelecao() const { return kVerificaSelecao; }

std::optional<std::string> TnRuvDMEventoFixo::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  // The open-ended condition is tried first; names it does not handle go on to the inherited
  // selection.
  if (auto aberta = CondicaoCompetFinalAberta(nome, alias)) return aberta;
  return TnDMClientDataSetRescisao::CondicaoSelecao(nome, alias);
}

void TnRuvDMEventoFixo::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnDMClientDataSetRescisao::PrepararSQL(sql, parametros);
  // Runs after the inherited preparation, so it converts the parameters as that step leaves them.
  TiparCompetFinal(parametros);
}

std::string TnRuvDCEventoFixo::PegarVerificaSelecao() const { return kVerificaSelecao; }

void TnRuvDCEventoFixo::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  // A null field means the whole table, which sets the three labels; otherwise the label is set
  // just for the field being configured. A column absent from the dataset is passed over.
  for (const auto& [nome, rotulo] : {std::pair{"NOMEFUNC", "Nome"}, std::pair{"DESCREVENTO", "Descrição"},
                                     std::pair{"INSCRFEDERAL", "CNPJ/CNO"}})
    if (TnField* f = nClientDataSet().FindField(nome); f && (!campo || campo == f)) f->DisplayLabel = rotulo;
}

void TnRuvDCEventoFixo::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnDMConsulta::PrepararSQL(sql, parametros);
  // This twin is built on TnDMConsulta, so it calls the typing of the termination dates itself,
  // here and for the condition in CondicaoSelecao.
  TiparDatasSelecaoRescisao(parametros);
  TiparCompetFinal(parametros);
}

std::optional<std::string> TnRuvDCEventoFixo::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (auto aberta = CondicaoCompetFinalAberta(nome, alias)) return aberta;
  return CondicaoSelecaoRescisao(nome, "EVENTOFIXO", alias);
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMEventoFixo::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  // Taken here and released in DataModuleDestroy; the two calls must stay paired.
  // ConfigurarEntradaDoEvento later asks this shared object whether the beneficiary field opens.
  TnSingleton<TnRuvUtilEventoCodBenef>::GetInstance()->CarregarEventos();
  CriarAcaoImprimir(*this, kRelatorioEventoFixo);
}

void TnRuvDMEventoFixo::DataModuleDestroy() {
  TnSingleton<TnRuvUtilEventoCodBenef>::ReleaseInstance();
  TnDMClientDataSetRescisao::DataModuleDestroy();
}

// In the web executable the cost centre's value expression puts the default
// of each other company typed over what is there (the person may type another
// after it); elsewhere the other company's exit proposes it instead.
void TnRuvDMEventoFixo::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  TnFieldDefinicao& centro = GetDefinicao("CODIGOCENTROCUSTO");
  if (HttpExe())
    centro.SetForcarValor(true);
  else
    centro.SetExpressao(TnSlotExpressao::Valor, "");
}

void TnRuvDMEventoFixo::ConfigurarTabela() {
  TnDMClientDataSetRescisao::ConfigurarTabela();
  // A flag is on when its published text is exactly "1" after trimming; blank or any other text is
  // off. The four values are kept, so a flag published later has no effect until the table is
  // configured again.
  const auto ligado = [](std::string_view nome) { return ApararEspacos(PegarValorExternalVar(nome)) == "1"; };
  utilRateio_ = ligado("gUtilRateio");
  rateioGerencial_ = ligado("gRateioGerencial");
  utilCalcProf_ = ligado("gUtilCalcProf");
  horaNormalCritRat_ = ligado("gHoraNormalCritRat");
}

// After the field's definition is applied again, which would show them.
void TnRuvDMEventoFixo::MostrarColunasDoRateio(const TnField* campo) {
  // A null field treats the three columns; a named one touches just its own column.
  for (const auto& [nome, visivel] : {std::pair{"CODIGOCENTROCUSTO", rateioGerencial_},
                                      std::pair{"CODIGOOUTEMP", utilRateio_},
                                      std::pair{"CODIGOPROFTIPOAULA", utilCalcProf_}})
    if (!campo || IguaisSemCaixa(campo->Nome(), nome)) EdVisibleField(nome, visivel);
}

// ---------------------------------------------------------------- field configuration

int TnRuvDMEventoFixo::Inteiro(std::string_view campo) const {
  const TnField& f = nClientDataSet().FieldByName(campo);
  // Empty and 0 come out the same, which the checks below rely on when they compare a code with 0
  // to mean "not filled".
  return f.EhNulo() ? 0 : f.ComoInteger();
}

int TnRuvDMEventoFixo::CodigoProced() const {
  const TnValor v = PegarValorCampo("EVENTO", "CODIGOPROCED", "CODIGOEVENTO = :E", {{"E", Inteiro("CODIGOEVENTO")}});
  // No item or no procedure gives -1, which matches neither the procedure of ProporRateio nor the
  // list in ChecarRateadoValorZero.
  return v.EhNulo() ? -1 : v.ComoInteger();
}

std::string TnRuvDMEventoFixo::CodigoEstrutura() const {
  const TnValor v = PegarValorCampo("EVENTO", "CODIGOESTRUT", "CODIGOEVENTO = :E", {{"E", Inteiro("CODIGOEVENTO")}});
  // Trimmed because callers compare the code as text, whole or by its first characters; a missing
  // one is an empty string.
  return v.EhNulo() ? std::string() : std::string(ApararEspacos(v.ComoString()));
}

void TnRuvDMEventoFixo::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarCampo(campo);
  MostrarColunasDoRateio(campo);
  // Set once, in the pass for the whole table. The expressions receive the row's CODIGOEVENTO, so
  // on the web the beneficiary and the apportionment columns depend on the item, not just on the
  // flags.
  if (!campo && EhCloud()) {
    TnRuvOEventosFixoVariavel::New(*this)->SetExpressoesReferEvento().SetExpressoesValorEvento();
    GetDefinicao("SEQ").SetExpressao(TnSlotExpressao::Enabled, "false");
    GetDefinicao("CODIGOFUNCCONTR").SetLinkLookupResultField("NOMEFUNC");
    TnFieldDefinicao& benef = GetDefinicao("CODIGOBENEF");
    benef.SetExpressao(TnSlotExpressao::Visible, "EXTERNO(\"EVENTOCODIGOBENEFI\",[CODIGOEVENTO])");
    benef.SetExpressao(TnSlotExpressao::Enabled, "EXTERNO(\"EVENTOCODIGOBENEFI\",[CODIGOEVENTO])");
    benef.SetReadOnly(false);
    GetDefinicao("CODIGOCENTROCUSTO")
        .SetExpressao(TnSlotExpressao::Visible, "EXTERNO(\"UTILIZRATEIOGERENCIAL\",[CODIGOEVENTO])");
    GetDefinicao("CODIGOOUTEMP").SetExpressao(TnSlotExpressao::Visible, "EXTERNO(\"UTILRATEIO\",[CODIGOEVENTO])");
    GetDefinicao("CODIGOPROFTIPOAULA").SetExpressao(TnSlotExpressao::Visible, "EXTERNO(\"UTILCALCPROF\",[CODIGOEVENTO])");
  }
  // Tells an item change from a contract change: both set the entry up again, but a contract
  // change passes false to ConfigurarEntradaDoEvento. The remaining fields do neither step.
  const bool doEvento = campo && IguaisSemCaixa(campo->Nome(), "CODIGOEVENTO");
  if (!campo || doEvento || IguaisSemCaixa(campo->Nome(), "CODIGOFUNCCONTR")) {
    ConfigurarEntradaDoEvento(!campo || doEvento);
    ProporRateio();
  }
}

// A change of the contract opens both fields until the item is confirmed.
void TnRuvDMEventoFixo::ConfigurarEntradaDoEvento(bool decidir) {
  const TnClientDataSet& ds = nClientDataSet();
  // An empty dataset has no row to decide from, except while a new one is being inserted.
  if (!ds.Active() || (ds.State() != TnDataSetState::dsInsert && ds.IsEmpty())) return;
  auto opcao = TnRuvOEventosFixoVariavel::New(*this);
  opcao->EhEventoFixo().ConfigurarCampo(decidir).Verificar();
  EdEnabledField("REFEREVENTO", opcao->ReferenciaAtivo());
  EdEnabledField("VALOREVENTO", opcao->ValorAtivo());
  // The beneficiary is decided after the item is known; with no item its state is left as it was.
  if (opcao->ControlarCampoCodigoBenificiario() && !ds.FieldByName("CODIGOEVENTO").EhNulo())
    EdEnabledField("CODIGOBENEF", TnSingleton<TnRuvUtilEventoCodBenef>::GetInstance()->HabilitarEnabledCodigoBenef(
                                      ds.FieldByName("CODIGOEVENTO").Valor()));
}

// A new entry of a normal-hours item takes the contract's apportionment: its
// latest apportionment lines, else its other-company allocation in the
// active period.
void TnRuvDMEventoFixo::ProporRateio() {
  TnClientDataSet& ds = nClientDataSet();
  // A proposal is made just for rows being inserted, so opening a stored entry does not overwrite
  // its apportionment. It also needs the normal-hours flag and at least one apportionment column
  // in use.
  if (ds.State() != TnDataSetState::dsInsert || !horaNormalCritRat_ ||
      !(utilRateio_ || rateioGerencial_ || utilCalcProf_))
    return;
  const int contrato = Inteiro("CODIGOFUNCCONTR");
  if (contrato == 0 || Inteiro("CODIGOEVENTO") == 0 || CodigoProced() != kProcedProporRateio) return;
  const TnValor empresa = ds.FieldByName("CODIGOEMPRESA").Valor();
  std::unique_ptr<TnClientDataSet> origem;
  // The named statement may not be registered; origem then stays null and the second source is
  // tried.
  if (ExisteSQLNomeado("FuncRateio04")) origem = ExecutarSQL("FuncRateio04", {{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}});
  if ((!origem || origem->IsEmpty()) && ExisteSQLNomeado("FuncOutraEmp04")) {
    // The empty first result is released before the pointer takes the second one.
    if (origem) DestruirSQL(origem);
    origem = ExecutarSQL("FuncOutraEmp04", {{"CODIGOEMPRESA", empresa},
                                            {"CODIGOFUNCCONTR", contrato},
                                            {"DATAINICIAL", DataPublicada("gDataIniCalc")},
                                            {"DATAFINAL", DataPublicada("gDataFinCalc")}});
  }
  if (!origem) return;
  if (!origem->IsEmpty()) {
    // Columns whose flag is off are not written, so no hidden value enters the entry. The values
    // come from the first row of the result.
    if (utilRateio_) ds.FieldByName("CODIGOOUTEMP").DefinirValor(origem->FieldByName("CODIGOOUTEMP").Valor());
    if (rateioGerencial_) ds.FieldByName("CODIGOCENTROCUSTO").DefinirValor(origem->FieldByName("CODIGOCENTROCUSTO").Valor());
    if (utilCalcProf_) ds.FieldByName("CODIGOPROFTIPOAULA").DefinirValor(origem->FieldByName("CODIGOPROFTIPOAULA").Valor());
  }
  DestruirSQL(origem);
}

void TnRuvDMEventoFixo::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(campo);
  // Runs for the whole row or for ORIGEMDADO itself; other fields have nothing automatic here.
  if (campo && !IguaisSemCaixa(campo->Nome(), "ORIGEMDADO")) return;
  TnField& origem = nClientDataSet().FieldByName("ORIGEMDADO");
  // An import marks the row 3 over whatever it had. A typed row gets 2 just when the origin is
  // empty, so editing a stored entry keeps the origin it came with.
  if (Importacao())
    origem.DefinirValor(std::int16_t{3});
  else if (origem.EhNulo())
    origem.DefinirValor(std::int16_t{2});
}

void TnRuvDMEventoFixo::nClientDataSetAfterInsert() {
  TnDMClientDataSetRescisao::nClientDataSetAfterInsert();
  // A fresh row has no item to decide by, so both amounts open until one is chosen.
  EdEnabledField("REFEREVENTO", true);
  EdEnabledField("VALOREVENTO", true);
  TnClientDataSet& ds = nClientDataSet();
  // Values already given on insertion are kept; just the empty ones become zero.
  for (const char* c : {"REFEREVENTO", "VALOREVENTO"})
    if (ds.FieldByName(c).EhNulo()) ds.FieldByName(c).DefinirValor(TnDecimal());
}

// The pay-item lookup offers the company's user items; the other-company
// lookup leaves out the labour-hire companies.
void TnRuvDMEventoFixo::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSetRescisao::DepoisCriarFiltro(campo, filtro);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOOUTEMP")) {
    // Leaves out the type that ChecarOutraEmpresa refuses on saving. A blank filter becomes the
    // condition alone; one already present is extended with "and".
    filtro = ApararEspacos(filtro).empty() ? std::string(" TIPOOUTEMP <> 1") : filtro + " and  TIPOOUTEMP <> 1";
  } else if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) {
    // The company's items, and none of the system's.
    const std::string daEmpresa = TnEventoEmpresa(CodigoEmpresaDM()).PegarFiltro(filtro);
    // The company's filter goes in brackets so that an OR inside it cannot let items from 5000
    // upwards through.
    filtro = ApararEspacos(daEmpresa).empty() ? std::string("CODIGOEVENTO < 5000")
                                               : "(" + daEmpresa + ") and CODIGOEVENTO < 5000";
  }
}

void TnRuvDMEventoFixo::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) {
    // Comes first because it throws for an internal item: the fields are then not set up for a
    // code that was just cleared.
    ChecarEventoInterno();
    ChecarConfigurarCampo(campo);
  } else if (IguaisSemCaixa(campo.Nome(), "CODIGOFUNCCONTR") || IguaisSemCaixa(campo.Nome(), "CODIGOOUTEMP")) {
    ChecarConfigurarCampo(campo);
  }
}

// Leaving the other company proposes its default cost centre.
void TnRuvDMEventoFixo::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetDefIntExit(campo);
  TnClientDataSet& ds = nClientDataSet();
  // The cost centre is written just while the row is being inserted or edited; passing through the
  // field when browsing changes nothing.
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOOUTEMP") ||
      (ds.State() != TnDataSetState::dsInsert && ds.State() != TnDataSetState::dsEdit))
    return;
  const std::int64_t padrao = BuscarCentroCustoPadrao(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOOUTEMP"));
  // 0 stands for no default, and the cost centre is then emptied, even if one had been typed, so a
  // centre of the previous company does not remain.
  if (padrao != 0)
    ds.FieldByName("CODIGOCENTROCUSTO").DefinirValor(padrao);
  else
    ds.FieldByName("CODIGOCENTROCUSTO").Clear();
}

// ---------------------------------------------------------------- saving

void TnRuvDMEventoFixo::ValidarDado() {
  ChecarRubricaESocial();
  // Before the inherited validation, so that step already sees zeros in place of empty or inactive
  // amounts.
  ZerarCampoInativo();
  TnDMClientDataSetRescisao::ValidarDado();
  ChecarAcaoUsuario();
  // The checks in this block are for typed entries. The rubric, user, default cost centre and
  // pension checks stand outside it and bind imported rows too.
  if (!Importacao()) {
    ChecarEventoInterno();
    // Asked for new rows alone, so that editing an entry does not repeat the question already
    // answered when it was included.
    if (nClientDataSet().State() == TnDataSetState::dsInsert) ChecarDuplicidade();
    ChecarRateadoValorZero();
    ChecarPensao();
    ChecarCentroCusto();
    ChecarOutraEmpresa();
    ChecarProfessor();
    ChecarEstrutura();
    // Rounded before the overtime check, so the limit is measured on the reference that will be
    // stored.
    ArredondarReferencia();
    ChecarHoraExtra();
    ChecarEventoInativo();
    ChecarLimiteInclusao();
  }
  ChecarCentroCustoPadrao();
  ChecarPrevidencia();
}

void TnRuvDMEventoFixo::ChecarPrevidencia() {
  const TnClientDataSet& ds = nClientDataSet();
  // An empty competence is passed on as the default TnData, since an entry may have no last one.
  const auto competencia = [&](const char* c) { return ds.FieldByName(c).EhNulo() ? TnData() : ds.FieldByName(c).ComoData(); };
  TnRuvUtilPrevidenciaComplementar()
      .CodigoEmpresa(Inteiro("CODIGOEMPRESA"))
      .CodigoFuncContr(Inteiro("CODIGOFUNCCONTR"))
      .CompetenciaInicial(competencia("COMPETINICIAL"))
      .CompetenciaFinal(competencia("COMPETFINAL"))
      .Evento(Inteiro("CODIGOEVENTO"))
      .Modo(kModoPrevLancamentos)
      .ValidarCadastroEvento();
}

// In the save's transaction: the worker's earlier pension entries of the item
// end before the saved one.
void TnRuvDMEventoFixo::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSetRescisao::nDataSetProviderAfterUpdateRecord(delta, kind);
  // A deleted entry has no period that could end earlier ones.
  if (kind == TnUpdateKind::ukDelete) return;
  // Read from the delta, the record being applied, because the dataset's current row need not be
  // that one.
  const auto inteiro = [&](std::string_view c) {
    const TnValor v = PegarValorDelta(delta, c);
    return v.EhNulo() ? 0 : v.ComoInteger();
  };
  TnRuvUtilPrevidenciaComplementar()
      .CodigoEmpresa(inteiro("CODIGOEMPRESA"))
      .CodigoFuncContr(inteiro("CODIGOFUNCCONTR"))
      .SequenciaEvento(inteiro("SEQ"))
      .Evento(inteiro("CODIGOEVENTO"))
      .AtualizarDatasEventosFixo(Contexto().Conexao());
}

void TnRuvDMEventoFixo::nClientDataSetBeforeDelete() {
  TnDMClientDataSetRescisao::nClientDataSetBeforeDelete();
  // Deleting passes the same user check as saving, over the same published calculation dates.
  ChecarAcaoUsuario();
}

// The item's rubric must be in force at the last competence.
void TnRuvDMEventoFixo::ChecarRubricaESocial() {
  const TnField& final = nClientDataSet().FieldByName("COMPETFINAL");
  // With no last competence the default TnData is passed instead. The field's label goes along
  // with the validation.
  TnRuvUtilRubricaESocial(TnRuvTabConsultaRubrica::Evento, Inteiro("CODIGOEVENTO"),
                          final.EhNulo() ? TnData() : final.ComoData(), true, TnRuvTipoValidaRubrica::Lancamento)
      .ExecutarValidacaoVigenciaESocial(final.Rotulo());
}

// The inactive one of reference and value is stored as 0; an empty one too.
void TnRuvDMEventoFixo::ZerarCampoInativo() {
  TnClientDataSet& ds = nClientDataSet();
  // Decides again from the row as it stands at saving, not from the enabled state left on the
  // screen.
  auto opcao = TnRuvOEventosFixoVariavel::New(*this);
  opcao->EhEventoFixo().Verificar();
  for (const auto& [campo, ativo] : {std::pair{"REFEREVENTO", opcao->ReferenciaAtivo()},
                                     std::pair{"VALOREVENTO", opcao->ValorAtivo()}}) {
    TnField& f = ds.FieldByName(campo);
    // Writes just when the stored value would differ: an inactive 5 becomes 0 and an empty one
    // becomes 0, while an inactive 0 and an active 5 are left untouched.
    if (!ativo || f.EhNulo())
      if (f.EhNulo() || !f.ComoDecimal().EhZero()) f.DefinirValor(TnDecimal());
  }
}

void TnRuvDMEventoFixo::ChecarEventoInterno() {
  TnField& evento = nClientDataSet().FieldByName("CODIGOEVENTO");
  if (Importacao() || evento.EhNulo() || evento.ComoInteger() < kPrimeiroEventoInterno) return;
  // Cleared before the throw so the refused code does not stay in the row. If clearing raises the
  // change event again, the null test above ends it.
  evento.Clear();
  throw EnField("CODIGOEVENTO", MensagemEventoInterno());
}

void TnRuvDMEventoFixo::ChecarAcaoUsuario() const {
  TnDMControleUsuario::ValidarAcaoUsuarioRuv(Contexto().Conexao(), Inteiro("CODIGOEMPRESA"), 0,
                                             DataPublicada("gDataIniCalc"), DataPublicada("gDataFinCalc"));
}

// Empty cost centre, other company or class type match any stored value.
void TnRuvDMEventoFixo::ChecarDuplicidade() {
  // Its own SEQ is excluded, so the row cannot be found as its own duplicate.
  std::string condicao =
      "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOEVENTO = :V AND SEQ <> :S";
  TnParametros p{{"E", Inteiro("CODIGOEMPRESA")}, {"C", Inteiro("CODIGOFUNCCONTR")}, {"V", Inteiro("CODIGOEVENTO")},
                 {"S", Inteiro("SEQ")}};
  for (const char* campo : {"CODIGOCENTROCUSTO", "CODIGOOUTEMP", "CODIGOPROFTIPOAULA"}) {
    const TnField& f = nClientDataSet().FieldByName(campo);
    // A filled field narrows the search: with a cost centre and no other company or class type,
    // just the cost centre is added to the condition.
    if (f.EhNulo() || f.ComoInt64() == 0) continue;
    condicao += std::string(" AND ") + campo + " = :" + campo;
    p.Adicionar(campo, f.Valor());
  }
  if (!PegarTemRegistro("EVENTOFIXO", "CODIGOEVENTO", condicao, p)) return;
  // The answer is the button's position: "Sim" is 0, so any other result cancels the save.
  if (nMessageDlg(kPerguntaLancamentoIgual, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0)
    throw std::runtime_error(kMsgInclusaoCancelada);
}

void TnRuvDMEventoFixo::ChecarRateadoValorZero() {
  const int proced = CodigoProced();
  // The procedures whose apportioned entries need a value.
  if (!Contem({3, 16, 20, 93, 97, 98}, proced)) return;
  // An entry counts as apportioned when it names an other company or a cost centre; without
  // either, a zero value passes.
  if (Inteiro("CODIGOOUTEMP") == 0 && nClientDataSet().FieldByName("CODIGOCENTROCUSTO").ComoInt64() == 0) return;
  if (nClientDataSet().FieldByName("VALOREVENTO").ComoDecimal().EhZero())
    throw EnField("VALOREVENTO", kMsgRateadoValorZero);
}

void TnRuvDMEventoFixo::ChecarPensao() {
  TValidacoesEventos v;
  // The same object checks and then supplies the message, so it must live through both calls.
  if (!v.ValidarProcedimentoPensaoAlimenticia(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOEVENTO"), Inteiro("CODIGOBENEF")))
    throw EnField("CODIGOBENEF", v.MensagemBeneficiarioObrigatorio());
}

void TnRuvDMEventoFixo::ChecarCentroCusto() {
  const std::int64_t centro = nClientDataSet().FieldByName("CODIGOCENTROCUSTO").ComoInt64();
  // Without management apportionment the cost centre column is not in use, and its type is not
  // looked up.
  if (centro == 0 || !rateioGerencial_) return;
  const TnValor tipo = PegarValorCampo("CENTROCUSTO", "TIPOCENTROCUSTO", "CODIGOEMPRESA = :E AND CODIGOCENTROCUSTO = :C",
                                       {{"E", Inteiro("CODIGOEMPRESA")}, {"C", centro}});
  // A null type also covers a cost centre that this company does not have, so an unknown one is
  // refused like a summary one.
  if (tipo.EhNulo() || tipo.ComoInteger() == kTipoCentroCustoSintetico)
    throw EnField("CODIGOCENTROCUSTO", kMsgCentroCustoAnalitico);
}

void TnRuvDMEventoFixo::ChecarOutraEmpresa() {
  const bool temOutra = Inteiro("CODIGOOUTEMP") != 0;
  const bool temCentro = nClientDataSet().FieldByName("CODIGOCENTROCUSTO").ComoInt64() != 0;
  // With both columns in use they go together: an other company without a cost centre is refused,
  // as is a cost centre without an other company; both or neither pass.
  if (utilRateio_ && rateioGerencial_ && temOutra != temCentro)
    throw EnField("CODIGOOUTEMP", kMsgCentroCustoEOutraEmpresa);
  if (!temOutra) return;
  const TnValor tipo = PegarValorCampo("OUTRAEMPEMP", "TIPOOUTEMP", "CODIGOEMPRESA = :E AND CODIGOOUTEMP = :O",
                                       {{"E", Inteiro("CODIGOEMPRESA")}, {"O", Inteiro("CODIGOOUTEMP")}});
  // An other company with no row or no type for this company passes; just the labour-hire type is
  // refused.
  if (!tipo.EhNulo() && tipo.ComoInteger() == kTipoOutEmpLocacao) throw EnField("CODIGOOUTEMP", kMsgTipoOutraEmpresa);
}

void TnRuvDMEventoFixo::ChecarProfessor() {
  const int empresa = Inteiro("CODIGOEMPRESA");
  const int contrato = Inteiro("CODIGOFUNCCONTR");
  const int tipoAula = Inteiro("CODIGOPROFTIPOAULA");
  // The class type is demanded from a teacher whose contract is active at the published
  // competence. Other workers may leave it empty, and the next test then ends the check.
  if (utilCalcProf_ && tipoAula == 0 && FormaCalculoFuncEhProfessor(empresa, contrato) &&
      ContratoProfEstaAtivo(empresa, contrato, DataPublicada("gCompetCalculo")))
    throw EnField("CODIGOPROFTIPOAULA", kMsgTipoAulaObrigatorio);
  if (tipoAula == 0) return;
  const TnCondicaoSQL filtro = MontarFiltroFuncContrProf(empresa, contrato, tipoAula);
  const TnValor status = PegarValorCampo("FUNCCONTRATOPROF", "STATUS", filtro.texto, filtro.parametros);
  // A class type was given, so the contract must have a record for it; a null status is taken as
  // none.
  if (status.EhNulo()) throw EnField("CODIGOPROFTIPOAULA", kMsgSemContratoTipoAula);
  if (status.ComoInteger() != kStatusContratoProfBaixado) return;
  const std::string estrutura = CodigoEstrutura();
  // The group is the number in the first two characters: "05.01" gives 5 and passes, "97.05.03"
  // gives 97 and is refused. A code that does not start with two digits gives 0 and is refused
  // too. The cast keeps isdigit defined for accented bytes.
  const int grupo = estrutura.size() >= 2 && std::isdigit(static_cast<unsigned char>(estrutura[0])) &&
                            std::isdigit(static_cast<unsigned char>(estrutura[1]))
                        ? std::stoi(estrutura.substr(0, 2))
                        : 0;
  if (grupo < 2 || grupo > 6) throw EnField("CODIGOEVENTO", kMsgContratoBaixadoEstruturas);
}

void TnRuvDMEventoFixo::ChecarEstrutura() {
  const std::string estrutura = CodigoEstrutura();
  // These two structures are matched whole and tied to the item's field; the vacation group below
  // is matched by its first two characters, so "03.05.01" is refused as well.
  if (estrutura == "97.05.03" || estrutura == "97.05.04") throw EnField("CODIGOEVENTO", kMsgEmprestimoCredito);
  if (estrutura.starts_with("03")) throw std::runtime_error(kMsgEventoFerias);
}

// Every face: the limit is the law's, whoever types the entry. A declined
// question ends the save silently, with the row still being edited.
void TnRuvDMEventoFixo::ChecarHoraExtra() {
  const TnField& referencia = nClientDataSet().FieldByName("REFEREVENTO");
  TnDecimal delta = referencia.ComoDecimal();
  // Just the increase is measured for an edited row: going from 10 to 12 passes 2, while a new
  // entry of 12 passes 12.
  if (nClientDataSet().State() == TnDataSetState::dsEdit) delta = delta - referencia.OldValue().ComoDecimal();
  if (!ValidarEventoHoraExtra(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"), Inteiro("CODIGOEVENTO"),
                              InteiroPublicado("gCodigoPerCalculo"), delta))
    Abort();
}

void TnRuvDMEventoFixo::ArredondarReferencia() {
  // In EVENTO this column is the kind of reference the item takes, not an amount; the entry's
  // field of the same name holds the amount that gets rounded.
  const TnValor tipo = PegarValorCampo("EVENTO", "REFEREVENTO", "CODIGOEVENTO = :E", {{"E", Inteiro("CODIGOEVENTO")}});
  if (!PodeArredondarFracao(CodigoEstrutura(), tipo.EhNulo() ? 0 : tipo.ComoInteger())) return;
  TnField& referencia = nClientDataSet().FieldByName("REFEREVENTO");
  referencia.DefinirValor(ArredondarFracaoAvisar(referencia.ComoDecimal(), !Importacao()));
}

void TnRuvDMEventoFixo::ChecarLimiteInclusao() {
  const TnRuvUtilEventoLimitaInsert limite(Inteiro("CODIGOEVENTO"));
  if (limite.VerificarEhPossivelInsertEvento()) throw EnField("CODIGOEVENTO", limite.Mensagem());
}

void TnRuvDMEventoFixo::ChecarEventoInativo() {
  if (folha::EhEventoInativo(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOEVENTO")))
    throw EnField("CODIGOEVENTO", folha::kMensagemEventoInativo);
}

void TnRuvDMEventoFixo::ChecarCentroCustoPadrao() {
  const std::int64_t padrao = BuscarCentroCustoPadrao(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOOUTEMP"));
  // When the other company has a default cost centre, the entry must carry exactly that one; a
  // default of 0 sets no demand. This also holds for imported rows, which may not have passed
  // through the proposal on leaving the field.
  if (padrao != 0 && padrao != nClientDataSet().FieldByName("CODIGOCENTROCUSTO").ComoInt64())
    throw EnField("CODIGOOUTEMP", kMsgCentroCustoPadrao);
}

// ---------------------------------------------------------------- grid

std::string TnRuvDMEventoFixo::CorDaLinha(int linha) const {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField* contrato = ds.FindField("CODIGOFUNCCONTR");
  const TnField* empresa = ds.FindField("CODIGOEMPRESA");
  // A dataset without these columns or a row number out of range gets no colour instead of an
  // error.
  if (!contrato || !empresa || linha < 0 || linha >= ds.RecordCount()) return {};
  // The codes come from the row being painted, not the current one, and the termination date is
  // looked up again on each call.
  const TnValor demissao =
      PegarValorCampo("FUNCCONTRATO", "DATADEM", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                      {{"E", ds.Valor(linha, empresa->Indice())}, {"C", ds.Valor(linha, contrato->Indice())}});
  return demissao.EhNulo() ? std::string() : std::string("red");
}

// ---------------------------------------------------------------- web client

std::string TnRuvDMEventoFixo::PegarConfigCodigoEvento(int /*codigoFuncContrato*/, int codigoEvento) {
  auto ds = ExecutarSQL("SELECT REFEREVENTO, CODIGOPROCED FROM EVENTO WHERE CODIGOEVENTO = :E", {{"E", codigoEvento}});
  // Both stay empty when the item does not exist or the column is null, so the answer still has
  // its three keys.
  std::string tipo, proced;
  if (!ds->IsEmpty()) {
    const TnField& r = ds->FieldByName("REFEREVENTO");
    const TnField& p = ds->FieldByName("CODIGOPROCED");
    tipo = r.EhNulo() ? std::string() : std::to_string(r.ComoInteger());
    proced = p.EhNulo() ? std::string() : std::to_string(p.ComoInteger());
  }
  DestruirSQL(ds);
  // Kind "1" is shown as hours and "3" as a percentage; anything else, an unknown item included,
  // as a number with two decimals.
  const char* mascara = tipo == "1" ? "000:00 hs" : tipo == "3" ? "#.##0,00 %" : "#.##0,00";
  // The ordered form writes the keys in the order they are added here.
  nlohmann::ordered_json r;
  r["Maskara"] = mascara;
  r["REFEREVENTO"] = tipo;
  r["CODIGOPROCED"] = proced;
  return r.dump();
}

namespace {

// An argument the web client sends as a number or a text of digits; anything
// else is refused.
int ArgumentoInteiro(const nlohmann::json& args, const char* nome) {
  const auto it = args.find(nome);
  // An argument left out or null counts as 0, as an empty code does in the rest of the module.
  if (it == args.end() || it->is_null()) return 0;
  if (it->is_number_integer()) return it->get<int>();
  if (it->is_string()) {
    const std::string texto(ApararEspacos(it->get<std::string>()));
    std::size_t fim = 0;
    try {
      const int v = std::stoi(texto, &fim);
      // The whole text must be digits: "12" is taken, while "12a" stops at position 2 of 3 and is
      // refused. Empty or too large texts make stoi throw and end in the same refusal below, as
      // does a number with a fraction.
      if (fim == texto.size()) return v;
    } catch (const std::exception&) {
    }
  }
  throw std::invalid_argument(std::string("Parâmetro inválido: ") + nome);
}

std::string PegarConfigCodigoEventoWeb(TnDM&, std::string_view argumentosJSON) {
  // Empty text is not valid JSON and would make the parser throw, so it stands for a call without
  // arguments; both codes are then 0.
  const nlohmann::json args = argumentosJSON.empty() ? nlohmann::json::object() : nlohmann::json::parse(argumentosJSON);
  return TnRuvDMEventoFixo::PegarConfigCodigoEvento(ArgumentoInteiro(args, "ACodigoFuncContrato"),
                                                    ArgumentoInteiro(args, "ACodigoEvento"));
}

// Registered under the class and method name; AoFinalizar must remove the same pair.
void AoIniciar() { RegistrarMetodoCloud(kClasseEventoFixo, "PegarConfigCodigoEvento", PegarConfigCodigoEventoWeb); }
void AoFinalizar() { DesregistrarMetodoCloud(kClasseEventoFixo, "PegarConfigCodigoEvento"); }

}  // namespace

}  // namespace corvane

namespace nRuvDMEventoFixo_U {
namespace {
// The hooks tie the web method to the unit's start and end, beside the two classes it offers.
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::AoIniciar, .aoFinalizar = corvane::AoFinalizar},
                                   fw::Classe<corvane::TnRuvDMEventoFixo>(corvane::kFatosEventoFixo),
                                   fw::Classe<corvane::TnRuvDCEventoFixo>(corvane::kFatosConsultaEventoFixo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoFixo_U
