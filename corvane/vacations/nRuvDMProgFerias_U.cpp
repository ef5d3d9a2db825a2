#include "nRuvDMProgFerias_U.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPaginasCampos_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nFuncoesFerias_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "corvane/registries/company/nRuvDMTipoContrato_U.h"

#include "nRuvExpressoesHelper_U.h"
#include "nSelecaoProgFerias_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;
using json = nlohmann::json;

namespace {

constexpr TnFatosClasse kFatosProgFerias{
    .categoria = menu::kDireitoFerias,
    .caption = kCaptionProgFerias,
    .ordem = 100,
    .tabela = "PROGFERIAS",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.INICPROGFERIAS, T.SEQRECIBOFERIAS, "
           "T.DATAPGTO, T.DIASFERIAS, T.DIASABONO, T.CONCESSAOABONO, T.DATAABONO, T.FIMPROGFERIAS, "
           "T.DATARETORNOFERIAS, T.PAGAUMTERCO, T.PAGAADTO13, T.DESCTAXASIND, T.DESCPARVALE, T.DESCADTO, "
           "T.DESCONTPARCELA, T.NUMEROPARCELA, T.COMPETINICIAL, T.DIASDOBROFERIAS, T.DIASDOBROABONO "
           "FROM PROGFERIAS T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.INICPROGFERIAS",
    .indice = kIndiceProgFerias,
    .separador = true,
    .areaTrabalho = kAreaTrabalhoProgFerias};

// The union in force at the end of the vacation's month and the contract type.
constexpr const char* kSQLSindicatoTipoContrato = "ProgFeriasSindicatoTipoContrato";
const std::string kTextoSindicatoTipoContrato =
    "Select FC.CodigoTipoContr, FS.CodigoSind from FuncContrato FC join FuncSindicato FS on FS.CodigoEmpresa = "
    "FC.CodigoEmpresa and FS.CodigoFuncContr = FC.CodigoFuncContr and " +
    CondicaoVigente({.tabela = "FUNCSINDICATO",
                     .coluna = "DATAINICIAL",
                     .linha = "FS",
                     .sub = "FSa",
                     .chaves = ChavesContrato("FC"),
                     .data = ":pDataInicial"}) +
    " where FS.CodigoEmpresa = :CodigoEmpresa and FS.CodigoFuncContr = :CodigoFuncContr ";
constexpr const char* kSQLDatasProgFerias = "ProgFeriasDiasDescon";
constexpr const char* kTextoDatasProgFerias =
    "select Data from PROGFERIASDIASDESCON where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = "
    ":CodigoFuncContr and DataInicial = :DataInicial and InicProgFerias = :InicProgFerias order by Data";
constexpr const char* kSQLContarDatasProgFerias = "ProgFeriasDiasDesconQtde";
constexpr const char* kTextoContarDatasProgFerias =
    "select count(*) as QTDE from PROGFERIASDIASDESCON where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = "
    ":CodigoFuncContr and SeqReciboFerias = :SeqReciboFerias and DataInicial = :DataInicial and InicProgFerias = "
    ":InicProgFerias";
constexpr const char* kTextoExcluirDatasProgFerias =
    "delete from PROGFERIASDIASDESCON where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr "
    "and DataInicial = :DataInicial and InicProgFerias = :InicProgFerias and SEQRECIBOFERIAS = :SEQRECIBOFERIAS";
constexpr const char* kTextoExcluirTodasDatasProgFerias =
    "delete from PROGFERIASDIASDESCON where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr "
    "and DataInicial = :DataInicial and InicProgFerias = :InicProgFerias";
constexpr const char* kTextoInserirDataProgFerias =
    "insert into PROGFERIASDIASDESCON (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, InicProgFerias, DATA, "
    "SEQRECIBOFERIAS) values (:pCODIGOEMPRESA, :pCODIGOFUNCCONTR, :pDATAINICIAL, :pInicProgFerias, :pDATA, 1)";
constexpr const char* kSQLContratoProgFerias = "ProgFeriasContrato";
constexpr const char* kTextoContratoProgFerias =
    "SELECT F.CODIGOFUNCCONTR FROM FUNCCONTRATO F WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND F.CODIGOFUNCCONTR = :CODIGOFUNCCONTR";

TnDecimal DecimalDeDMProgFerias(const TnValor& v) { return v.EhNulo() ? TnDecimal::DeUnidades(0, 2) : v.ComoDecimal(); }
TnValor DataOuNulo(TnData d) { return d.EhZero() ? TnValor() : TnValor(d); }

struct TnAplicando {
  explicit TnAplicando(int& n) : n_(n) { ++n_; }
  ~TnAplicando() { --n_; }
  TnAplicando(const TnAplicando&) = delete;
  TnAplicando& operator=(const TnAplicando&) = delete;
  int& n_;
};

TnParametros ChaveDatas(const TnValor& empresa, const TnValor& contrato, const TnValor& inicioPeriodo,
                        const TnValor& inicio) {
  return {{"CodigoEmpresa", empresa}, {"CodigoFuncContr", contrato}, {"DataInicial", inicioPeriodo},
          {"InicProgFerias", inicio}};
}

}  // namespace


// ---------------------------------------------------------------- texts and rules

const std::vector<std::pair<std::string, std::string>>& ValoresReciboFeriasProg() {
  static const std::vector<std::pair<std::string, std::string>> valores{
      {"1", kComRecibo}, {"2", kSemRecibo}, {"3", kReciboParcial}};
  return valores;
}

std::string TextoReciboFeriasProg(int status) {
  for (const auto& [valor, texto] : ValoresReciboFeriasProg())
    if (valor == std::to_string(status)) return texto;
  return {};
}

int ContarDatasDesconsiderarProgFerias(int empresa, int contrato, int seq, TnData inicioPeriodo, TnData inicio) {
  if (empresa <= 0 || contrato <= 0 || inicioPeriodo.EhZero() || inicio.EhZero()) return 0;
  auto cur = ExecutarSQLRO(kSQLContarDatasProgFerias, {{"CodigoEmpresa", empresa},
                                                       {"CodigoFuncContr", contrato},
                                                       {"SeqReciboFerias", seq},
                                                       {"DataInicial", inicioPeriodo},
                                                       {"InicProgFerias", inicio}});
  return cur->IsEmpty() ? 0 : InteiroOuZero(cur->FieldByName("QTDE").Valor());
}

TnData PegarFimProgFerias(int empresa, int contrato, int seq, TnData inicioPeriodo, TnData inicio,
                          TnDecimal diasFerias, TnDecimal diasAbono) {
  if (inicio.EhZero()) return {};
  return CalcularDataFinalFerias(inicio, diasFerias, diasAbono,
                                 ContarDatasDesconsiderarProgFerias(empresa, contrato, seq, inicioPeriodo, inicio));
}

std::string BuscarFimProgFeriasCloudAjax(TnDM& /*instancia*/, std::string_view argumentosJSON) {
  const TnArgumentosCloud args(argumentosJSON);
  const int empresa = args.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"});
  const int contrato = args.Inteiro({"ACodigoFuncContr", "CODIGOFUNCCONTR"});
  const bool permitido =
      empresa > 0 && empresa == PegarEmpresaAtiva() &&
      !ExecutarSQL(kSQLContratoProgFerias, {{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}})->IsEmpty();
  if (!permitido) throw EAction(std::string("Sem permissão: ") + kCaptionDataSetProgFerias);
  const int seq = args.Tem("ASeqReciboFerias") ? args.Inteiro("ASeqReciboFerias") : 1;
  auto decimal = [&](const char* nome) {
    const int v = args.Inteiro(nome);
    return TnDecimal(v);
  };
  const TnData fim = PegarFimProgFerias(empresa, contrato, seq, args.Data({"ADataInicial", "DATAINICIAL"}),
                                        args.Data({"AInicProgFerias", "INICPROGFERIAS"}), decimal("ADiasFerias"),
                                        decimal("ADiasAbono"));
  return json{{kMembroFimProgFerias, fim.EhZero() ? std::string() : fim.ParaTextoISO()}}.dump();
}

// ---------------------------------------------------------------- menu

TnParametros TnRuvDMProgFerias::PegarParamRelatorios(const std::string& relatorio) {
  TnParametros p = TnDMClientDataSetRescisao::PegarParamRelatorios(relatorio);
  const TnClientDataSet& ds = nClientDataSet();
  auto texto = [&](const char* campo) {
    const TnField& f = ds.FieldByName(campo);
    return f.EhNulo() ? std::string() : f.ComoString();
  };
  p.Adicionar("pCodigoEmpresa", texto("CODIGOEMPRESA"));
  p.Adicionar("pCodigoFuncContr", texto("CODIGOFUNCCONTR"));
  p.Adicionar("pInicProgFerias", texto("INICPROGFERIAS"));
  p.Adicionar("pFimProgFerias", texto("FIMPROGFERIAS"));
  return p;
}

// Rows of an open acquisition period stay listed whatever the selection's
// minimum end.
std::optional<std::string> TnRuvDMProgFerias::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (auto condicao = CondicaoSelecaoProgFerias(nome, alias)) return condicao;
  return TnDMClientDataSetRescisao::CondicaoSelecao(nome, alias);
}

// ---------------------------------------------------------------- life cycle

TnRuvDMProgFerias::TnRuvDMProgFerias() = default;

TnRuvDMProgFerias::~TnRuvDMProgFerias() { DesligarGrade(); }

bool TnRuvDMProgFerias::EmCloud() const { return Cloud() || EhCloud(); }
// The web client and the cloud keep the dates to disregard in the detail, not
// in the form's grid.
bool TnRuvDMProgFerias::SemGradeLocal() const { return Web() || EmCloud(); }
bool TnRuvDMProgFerias::ModoForm() const { return !SemForm() && !Headless() && !Importacao(); }
bool TnRuvDMProgFerias::TemGradeDatas() const { return FDiasDescon != nullptr; }

bool TnRuvDMProgFerias::Inserindo() const { return nClientDataSet().State() == TnDataSetState::dsInsert; }
bool TnRuvDMProgFerias::Editando() const {
  const TnDataSetState s = nClientDataSet().State();
  return s == TnDataSetState::dsInsert || s == TnDataSetState::dsEdit;
}

TnGanchosProgFerias TnRuvDMProgFerias::Ganchos() {
  return {.saldo = [this]() -> TnSaldoProgFerias& { return saldo_; },
          .temDatasDesconsiderar = [this] { return TemGradeDatas() || SemGradeLocal(); },
          .lerDatasDesconsiderar =
              [this] {
                if (FDiasDescon) {
                  FDiasDescon->CheckBrowseMode();
                  std::vector<TnData> datas;
                  for (FDiasDescon->First(); !FDiasDescon->Eof(); FDiasDescon->Next()) {
                    const TnField& f = FDiasDescon->FieldByName("DATA");
                    datas.push_back(f.EhNulo() ? TnData() : f.ComoData());
                  }
                  return datas;
                }
                return DatasDesconsiderar();
              },
          .guardarDatasDesconsiderar = [this](const std::vector<TnData>& datas) { FDatasDesconsiderar = datas; },
          .calcularDobro = [this] { CalcularDobro(); },
          .modoFormulario = [this] { return ModoForm(); }};
}

void TnRuvDMProgFerias::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  formulario_ = !SemForm() && !SemGradeLocal();
  if (formulario_) {
    grade_ = std::make_unique<TnClientDataSet>();
    grade_->Name = "cdsDatasDesconsiderar";
    grade_->AdicionarCampo("DATA", {TnTipoCampo::Date}).DisplayLabel = "Data";
    grade_->CreateDataSet();
    FDiasDescon = grade_.get();
    LigarGrade();
  }
  if (nFindClass(kClasseProgFeriasDiasDescon))
    AddInfoDetalhe({.classe = kClasseProgFeriasDiasDescon, .camposMestre = kCamposDetalheProgFerias,
                    .camposDetalhe = kCamposDetalheProgFerias, .nome = {}, .titulo = kTituloDetalheProgFerias});
  validacao_ = std::make_unique<TnValidacaoProgFerias>(*this, Ganchos());
  ConfigurarExpressoesWeb();
  if (nClientDataSet().Active() && !nClientDataSet().IsEmpty() && !Importacao()) {
    CarregarDiasDesconsiderar();
    AtualizarResumo();
  }
}

void TnRuvDMProgFerias::DataModuleDestroy() {
  FSincronizaKivFerias.reset();
  DestruirSQL(cPeriodoAquis);
  DestruirSQL(cPeriodoAquis03);
  DestruirSQL(cTipoContrato);
  DestruirSQL(cConvencao);
  DoFormDestroy();
  TnDMClientDataSetRescisao::DataModuleDestroy();
}

// The form is gone: no grid is reached from now on (the list keeps the dates).
void TnRuvDMProgFerias::DoFormDestroy() {
  DesligarGrade();
  FDiasDescon = nullptr;
  grade_.reset();
  formulario_ = false;
}

void TnRuvDMProgFerias::AntesConfigurar() {
  TnDMClientDataSetRescisao::AntesConfigurar();
}

// The web client's field rules in cloud mode: each expression gives what the
// desktop rule gives (the end date by the one rule, with the stored dates).
void TnRuvDMProgFerias::ConfigurarExpressoesWeb() {
  if (!Cloud() && !EhCloud()) return;
  auto def = [this](const char* campo) { return TnRuvExpressoesHelper(GetDefinicao(campo)); };
  auto comContrato = [](const std::string& expressao, const char* campo) {
    return "IF(MAIORQUE(CODIGOFUNCCONTR,0)," + expressao + "," + campo + ")";
  };
  def("DATAINICIAL")
      .SetExpressaoValue("IF(VAZIO(DATAINICIAL)," +
                         comContrato("EXTERNO(\"OLDERPERIODOAQUIS\",[CODIGOEMPRESA,CODIGOFUNCCONTR])", "DATAINICIAL") +
                         ",DATAINICIAL)");
  def("INICPROGFERIAS").SetPermiteAlterarValorCloud(true).SetExpressaoValue("EXTERNO(\"DATENOW\",[])");
  // Always the rule's value: the field is not typed (disabled), and a value
  // the expression only proposed would keep the end of the first start typed.
  def("FIMPROGFERIAS")
      .SetPermiteAlterarValorCloud(false)
      .SetExpressaoValue(std::string("EXTERNO(\"") + kFuncaoFimProgFerias +
                         "\",[CODIGOEMPRESA,CODIGOFUNCCONTR,SEQRECIBOFERIAS,DATAINICIAL,INICPROGFERIAS,DIASFERIAS,"
                         "DIASABONO])");
  def("DATAPGTO")
      .SetPermiteAlterarValorCloud(true)
      .SetExpressaoValue(
          comContrato("EXTERNO(\"PEGARPROXIMADATAESCALA\",[CODIGOEMPRESA,CODIGOFUNCCONTR,INICPROGFERIAS,-1])",
                      "DATAPGTO"));
  def("DATAABONO")
      .SetPermiteAlterarValorCloud(true)
      .SetExpressaoValue(std::string("CASE(CONCESSAOABONO,[0,1],[INICPROGFERIAS,EXTERNO(\"") +
                         kFuncaoDataAbonoProgFerias +
                         "\",[CODIGOEMPRESA,CODIGOFUNCCONTR,DATAINICIAL,INICPROGFERIAS,DIASFERIAS])])")
      .SetExpressaoClear("IGUAL(CONCESSAOABONO,2)");
  def("CONCESSAOABONO")
      .SetPermiteAlterarValorCloud(true)
      .SetExpressaoValue("IF(MAIORQUE(DIASABONO,0),EXTERNOSEMCACHE(\"CONCESSAODOABONO\",[DIASABONO]),2)")
      .SetExpressaoEnabled("OR([MAIORQUE(DIASABONO,0),IGUAL(EXTERNOSEMCACHE(\"CONCESSAODOABONO\",[DIASABONO]),1)])");
  def("DATARETORNOFERIAS")
      .SetPermiteAlterarValorCloud(true)
      .SetExpressaoValue("IF(NOT(VAZIO(FIMPROGFERIAS)), EXTERNO(\"DATARETORNOFERIAS\",[CODIGOEMPRESA,CODIGOFUNCCONTR,"
                         "INICPROGFERIAS,FIMPROGFERIAS,DATAABONO,DIASABONO]),)")
      .SetExpressaoEnabled("MAIORQUE(DIASFERIAS,0)");
  def("NUMEROPARCELA")
      .SetPermiteAlterarValorCloud(true)
      .SetExpressaoValue("IF(IGUAL(DESCONTPARCELA,0),0,NUMEROPARCELA)")
      .SetExpressaoEnabled("IGUAL(DESCONTPARCELA,1)");
  def("COMPETINICIAL").SetExpressaoEnabled("IGUAL(DESCONTPARCELA,1)").SetExpressaoClear("IGUAL(DESCONTPARCELA,0)");
  def("DESCTAXASIND")
      .SetExpressaoEnabled("EXTERNO(\"HABILITARDESCONTCONTRSINDICAL\",[INICPROGFERIAS, DIASFERIAS])")
      .SetExpressaoRequired("EXTERNO(\"HABILITARDESCONTCONTRSINDICAL\",[INICPROGFERIAS, DIASFERIAS])");
}

void TnRuvDMProgFerias::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  FixarCampos(*this, {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "INICPROGFERIAS", "SEQRECIBOFERIAS"});
  EdVisibleField("SEQRECIBOFERIAS", false);
  for (const char* campo : {"FIMPROGFERIAS", "DATARETORNOFERIAS", "DIASDOBROFERIAS", "DIASDOBROABONO", "DATAABONO"})
    EdEnabledField(campo, false);
  for (const char* campo : {"DIASDOBROFERIAS", "DIASDOBROABONO"}) {
    if (TnField* f = nClientDataSet().FindField(campo)) f->DisplayFormat = "#,##0.00";
    if (Cloud() || EhCloud()) EdVisibleField(campo, false);
  }
  if (!nClientDataSet().IsEmpty() && !Importacao()) {
    CarregarDiasDesconsiderar();
    AtualizarResumo();
  }
}

void TnRuvDMProgFerias::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarCampo(campo);
  if (!nClientDataSet().Active() || aplicando_ > 0) return;
  if (campo && IguaisSemCaixa(campo->Nome(), "DIASFERIAS")) AtualizarResumo();
  if (!campo) MostrarResumo();
}

void TnRuvDMProgFerias::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active()) return;
  if (!campo || IguaisSemCaixa(campo->Nome(), "SEQRECIBOFERIAS"))
    if (TnField* seq = ds.FindField("SEQRECIBOFERIAS"); seq && seq->EhNulo() && Editando())
      seq->DefinirValor(TnValor(1));
  if (!campo && Editando()) {
    if (TnField* n = ds.FindField("NUMEROPARCELA"); n && n->EhNulo()) n->DefinirValor(TnValor(0));
  }
  if (!campo || IguaisSemCaixa(campo->Nome(), "INICPROGFERIAS") || IguaisSemCaixa(campo->Nome(), "DIASABONO") ||
      IguaisSemCaixa(campo->Nome(), "DATAABONO") || IguaisSemCaixa(campo->Nome(), "DIASFERIAS"))
    ConfigurarCamposEstado();
}

// ---------------------------------------------------------------- field values

namespace {

TnValor ValorCampo(const TnClientDataSet& ds, const char* nome) {
  const TnField* f = ds.FindField(nome);
  return f ? f->Valor() : TnValor();
}

}  // namespace

// The field-state rules (DESCTAXASIND, DESCPARVALE, CONCESSAOABONO).
void TnRuvDMProgFerias::ConfigurarCamposEstado() {
  if (EmCloud()) return;
  TnClientDataSet& ds = nClientDataSet();
  const TnAplicando aplicando(aplicando_);
  const TnData inicio = DataOuVazia(ValorCampo(ds, "INICPROGFERIAS"));
  const int dias = InteiroOuZero(ValorCampo(ds, "DIASFERIAS"));
  const bool desconta = DescontaTaxaSindical(inicio, TnDecimal(dias));
  EdEnabledField("DESCTAXASIND", desconta);
  EdRequiredField("DESCTAXASIND", desconta);
  EdEnabledField("DESCPARVALE", dias > 0);
  if (dias <= 0 && Editando()) ds.FieldByName("DESCPARVALE").DefinirValor(TnValor("0"));
  if (!ModoForm()) return;
  const int abono = InteiroOuZero(ValorCampo(ds, "DIASABONO"));
  EdEnabledField("CONCESSAOABONO", abono != 0);
  if (abono == 0 && Editando() && InteiroOuZero(ValorCampo(ds, "CONCESSAOABONO")) != kConcessaoSemAbono)
    ds.FieldByName("CONCESSAOABONO").DefinirValor(TnValor(kConcessaoSemAbono));
}

// The payment date: two days before the start (three by the global option),
// back to the worker's working day.
void TnRuvDMProgFerias::CalcularDataPagamento() {
  TnClientDataSet& ds = nClientDataSet();
  const TnData inicio = DataOuVazia(ValorCampo(ds, "INICPROGFERIAS"));
  if (inicio.EhZero() || Importacao()) return;
  const TnAplicando aplicando(aplicando_);
  ds.FieldByName("DATAPGTO").DefinirValor(TnValor(CalcularDataPagamentoFerias(
      InteiroOuZero(ValorCampo(ds, "CODIGOEMPRESA")), InteiroOuZero(ValorCampo(ds, "CODIGOFUNCCONTR")), inicio)));
}

// The abono grant from the sold days, the dates proposed again and the abono date.
void TnRuvDMProgFerias::AtualizarAbono() {
  if (!Editando()) return;
  TnClientDataSet& ds = nClientDataSet();
  {
    const TnAplicando aplicando(aplicando_);
    if (InteiroOuZero(ValorCampo(ds, "CONCESSAOABONO")) == kConcessaoSemAbono || ValorCampo(ds, "CONCESSAOABONO").EhNulo()) {
      const int c = payroll::PegarConcessaodoAbono(InteiroOuZero(ValorCampo(ds, "DIASABONO")));
      EdEnabledField("CONCESSAOABONO", c == kConcessaoAbonoFim);
      ds.FieldByName("CONCESSAOABONO").DefinirValor(TnValor(c));
    }
  }
  ProporDatasDesconsiderar();
  CalcularDataAbono();
}

void TnRuvDMProgFerias::CalcularDataAbono() {
  if (!Editando()) return;
  TnClientDataSet& ds = nClientDataSet();
  const TnAplicando aplicando(aplicando_);
  const int concessao = InteiroOuZero(ValorCampo(ds, "CONCESSAOABONO"));
  if (concessao == kConcessaoSemAbono && InteiroOuZero(ValorCampo(ds, "DIASABONO")) != 0)
    ds.FieldByName("DIASABONO").DefinirValor(TnValor(0));
  const TnData inicio = DataOuVazia(ValorCampo(ds, "INICPROGFERIAS"));
  TnValor abono;
  if (concessao == kConcessaoAbonoInicio)
    abono = DataOuNulo(inicio);
  else if (concessao == kConcessaoAbonoFim && !inicio.EhZero())
    abono = DataOuNulo(payroll::ControleDatasFeriasUtil().PegarDataFinalAbono(
        inicio, InteiroOuZero(ValorCampo(ds, "DIASFERIAS")), DatasDesconsiderar()));
  ds.FieldByName("DATAABONO").DefinirValor(abono);
  // The end follows the days and dates as they are typed (the save derives it again).
  if (!inicio.EhZero())
    ds.FieldByName("FIMPROGFERIAS")
        .DefinirValor(TnValor(CalcularDataFinalFerias(
            inicio, TnDecimal(InteiroOuZero(ValorCampo(ds, "DIASFERIAS"))), TnDecimal(InteiroOuZero(ValorCampo(ds, "DIASABONO"))),
            payroll::ControleDatasFeriasUtil().PegarDiasDesconsiderar(DatasDesconsiderar()))));
}

// The contract's earliest open period, when a row is being inserted.
void TnRuvDMProgFerias::ProporPeriodoAquisitivo() {
  TnClientDataSet& ds = nClientDataSet();
  if (!Inserindo()) return;
  const TnParametros p{{"CODIGOEMPRESA", ValorCampo(ds, "CODIGOEMPRESA")},
                       {"CODIGOFUNCCONTR", ValorCampo(ds, "CODIGOFUNCCONTR")}};
  if (!cPeriodoAquis)
    cPeriodoAquis = ExecutarSQL(kSQLPeriodoAquis01, p);
  else
    RefreshSQL(*cPeriodoAquis, p);
  if (cPeriodoAquis->IsEmpty()) {
    nMessageDlg(kMsgNenhumPeriodoAquisAberto, TnTipoDialogo::Informacao, {kTituloAvisoOK});
    return;
  }
  cPeriodoAquis->First();
  ds.FieldByName("DATAINICIAL").DefinirValor(cPeriodoAquis->FieldByName("DATAINICIAL").Valor());
}

void TnRuvDMProgFerias::CalcularDobro() {
  TnClientDataSet& ds = nClientDataSet();
  payroll::TnCalculoDobroFerias dobro;
  dobro.inicioPeriodoAquisitivo = DataOuVazia(ValorCampo(ds, "DATAINICIAL"));
  dobro.fimFerias = DataOuVazia(ValorCampo(ds, "FIMPROGFERIAS"));
  dobro.inicioFerias = DataOuVazia(ValorCampo(ds, "INICPROGFERIAS"));
  dobro.diasFerias = InteiroOuZero(ValorCampo(ds, "DIASFERIAS"));
  dobro.diasAbono = InteiroOuZero(ValorCampo(ds, "DIASABONO"));
  dobro.dataAbono = DataOuVazia(ValorCampo(ds, "DATAABONO"));
  for (const TnData& d : DatasDesconsiderar())
    if (!d.EhZero()) dobro.datasDesconsiderar.insert(d.Dias());
  dobro.CalcularDiasDobroFeriasAbono();
  const TnAplicando aplicando(aplicando_);
  ds.FieldByName("DIASDOBROFERIAS").DefinirValor(TnValor(TnDecimal(dobro.DiasDobroFerias())));
  ds.FieldByName("DIASDOBROABONO").DefinirValor(TnValor(TnDecimal(dobro.DiasDobroAbono())));
}

// ---------------------------------------------------------------- the summary

void TnRuvDMProgFerias::AtualizarResumo() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || (ds.IsEmpty() && !Editando())) return;
  const int empresa = InteiroOuZero(ValorCampo(ds, "CODIGOEMPRESA"));
  const int contrato = InteiroOuZero(ValorCampo(ds, "CODIGOFUNCCONTR"));
  const TnData inicioPeriodo = DataOuVazia(ValorCampo(ds, "DATAINICIAL"));
  const TnData inicio = DataOuVazia(ValorCampo(ds, "INICPROGFERIAS"));

  // 1.
  resumo_.salarioContratual = contrato > 0 && !inicio.EhZero()
                                  ? payroll::PegarSalarioContratualFuncionario(empresa, contrato, inicio)
                                  : TnDecimal::DeUnidades(0, 2);
  // 3. The period as stored.
  TnData fimPeriodo;
  resumo_.situacPeriodo = 0;
  if (empresa > 0 && contrato > 0 && !inicioPeriodo.EhZero()) {
    const TnParametros p{{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", inicioPeriodo}};
    if (!cPeriodoAquis03)
      cPeriodoAquis03 = ExecutarSQL(kSQLPeriodoAquis03, p);
    else
      RefreshSQL(*cPeriodoAquis03, p);
    if (!cPeriodoAquis03->IsEmpty()) {
      const TnClientDataSet& c = *cPeriodoAquis03;
      resumo_.diasJaPagos = DecimalDeDMProgFerias(c.FieldByName("DIASJAPAGOS").Valor());
      resumo_.diasAbonoJaPagos = DecimalDeDMProgFerias(c.FieldByName("DIASABONO").Valor());
      resumo_.diasFaltas = InteiroOuZero(c.FieldByName("DIASFALTAS").Valor());
      resumo_.diasAfast = InteiroOuZero(c.FieldByName("DIASAFAST").Valor());
      resumo_.diasLicRem = InteiroOuZero(c.FieldByName("DIASLICREM").Valor());
      resumo_.diasLicMatern = InteiroOuZero(c.FieldByName("DIASLICMATERN").Valor());
      resumo_.diasServMilit = InteiroOuZero(c.FieldByName("DIASSERVMILIT").Valor());
      fimPeriodo = DataOuVazia(c.FieldByName("DATAFINAL").Valor());
      resumo_.situacPeriodo = InteiroOuZero(c.FieldByName("SITPERIODO").Valor());
    }
  }
  // 4. An open period counts its leaves up to the earlier of the start and its end.
  if (resumo_.situacPeriodo == 1)
    ContarAfastamentosPeriodoAberto(resumo_, empresa, contrato, inicioPeriodo,
                                    !inicio.EhZero() && fimPeriodo > inicio ? inicio : fimPeriodo);
  // 5. The union at the end of the vacation's month and the contract type.
  FCodigoSind = 0;
  int tipoContrato = 0;
  if (empresa > 0 && contrato > 0 && !inicio.EhZero()) {
    const TnParametros p{{"pDataInicial", inicio.FimDoMes()},
                         {"CodigoEmpresa", empresa},
                         {"CodigoFuncContr", contrato}};
    if (!cTipoContrato)
      cTipoContrato = ExecutarSQL(kSQLSindicatoTipoContrato, p);
    else
      RefreshSQL(*cTipoContrato, p);
    if (!cTipoContrato->IsEmpty()) {
      FCodigoSind = InteiroOuZero(cTipoContrato->FieldByName("CODIGOSIND").Valor());
      tipoContrato = InteiroOuZero(cTipoContrato->FieldByName("CODIGOTIPOCONTR").Valor());
    }
  }
  // 6. The twelfths (the military-service days of the period's figures when it is closed).
  bool proporcional = false;
  if (inicioPeriodo.EhZero() || inicio.EhZero()) {
    resumo_.avosFerias = 0;
  } else if (FCodigoSind < 1 || tipoContrato < 1) {
    resumo_.avosFerias = payroll::CalcularAvosFerias(inicioPeriodo, inicio, 1, 15, empresa, contrato, false, 0,
                                                   resumo_.diasServMilit, true, 0);
  } else {
    const TnParametros pc{{"CODIGOSIND", FCodigoSind}, {"CODIGOSINDX", FCodigoSind}, {"DATA", inicioPeriodo}};
    if (!cConvencao)
      cConvencao = ExecutarSQL(kSQLConvencao01, pc);
    else
      RefreshSQL(*cConvencao, pc);
    auto tipo = ExecutarSQL(kSQLTipoContrato03, {{"CODIGOTIPOCONTR", tipoContrato}});
    if (!cConvencao->IsEmpty() && !tipo->IsEmpty()) {
      const TnField& prop = tipo->FieldByName("PROPORCCALCULOFERIASDIA");
      proporcional = !prop.EhNulo() && prop.ComoString() == "1";
      resumo_.avosFerias = payroll::CalcularAvosFerias(
          inicioPeriodo, inicio, InteiroOuZero(cConvencao->FieldByName("CONTRPERAQUIS").Valor()),
          InteiroOuZero(cConvencao->FieldByName("DIASAVOFERIAS").Valor()), empresa, contrato, proporcional, 0,
          resumo_.diasServMilit, true, 0);
    }
  }
  // 7. and 8. The entitlement.
  const TnDecimal p = AvosFeriasDaContagem(resumo_.avosFerias, proporcional);
  const payroll::TnDireitoFerias dir = inicioPeriodo.EhZero() || contrato <= 0
                                         ? payroll::TnDireitoFerias{}
                                         : payroll::DiasDirFerias(empresa, contrato, resumo_.diasFaltas, inicioPeriodo);
  const int m = dir.diasDireito, b = dir.base;
  FDiasDireitoTotal = m != 0 ? m : b;
  TnDecimal direito = TnDecimal::DeUnidades(0, 2);
  if (m > 0 && b > 0)
    direito = (p * TnDecimal(m) * dir.diasPorAvo).Dividir(TnDecimal(b), 2);
  else if (m <= 0 && dir.diasPorAvo > TnDecimal())
    direito = (p * dir.diasPorAvo).Arredondar(2);
  if (direito > TnDecimal(m)) direito = TnDecimal(m).Arredondar(2);
  resumo_.diasDireito = direito;
  // 9. The balance after this row (its stored days counted back while editing).
  TnDecimal saldo = SaldoDiasFerias(resumo_.diasDireito, resumo_.diasJaPagos, resumo_.diasAbonoJaPagos);
  const TnDecimal atuais = TnDecimal(InteiroOuZero(ValorCampo(ds, "DIASFERIAS")) + InteiroOuZero(ValorCampo(ds, "DIASABONO")));
  if (ds.State() == TnDataSetState::dsEdit) {
    const TnField& f = ds.FieldByName("DIASFERIAS");
    const TnField& a = ds.FieldByName("DIASABONO");
    saldo = saldo + TnDecimal(InteiroOuZero(f.OldValue()) + InteiroOuZero(a.OldValue())) - atuais;
  } else if (Inserindo()) {
    saldo = saldo - atuais;
  }
  resumo_.diasSaldo = saldo;
  saldo_ = {.diasDireito = resumo_.diasDireito,
            .diasDireitoTotal = TnDecimal::DeUnidades(FDiasDireitoTotal, 0),
            .diasJaPagos = resumo_.diasJaPagos,
            .diasAbonoJaPagos = resumo_.diasAbonoJaPagos,
            .diasSaldo = resumo_.diasSaldo};
  // 10.
  ConfigurarCamposEstado();
  statusRecibo_ = StatusRecibo();
  MostrarResumo();
}

// The twin's status of the current row: "Sem Recibo" for a row it does not list.
int TnRuvDMProgFerias::StatusRecibo() {
  const TnClientDataSet& ds = nClientDataSet();
  const int empresa = InteiroOuZero(ValorCampo(ds, "CODIGOEMPRESA")), contrato = InteiroOuZero(ValorCampo(ds, "CODIGOFUNCCONTR"));
  const TnData inicioPeriodo = DataOuVazia(ValorCampo(ds, "DATAINICIAL")), inicio = DataOuVazia(ValorCampo(ds, "INICPROGFERIAS"));
  if (empresa <= 0 || contrato <= 0 || inicioPeriodo.EhZero() || inicio.EhZero()) return kCodigoSemRecibo;
  return SituacaoReciboProgFerias(empresa, contrato, inicioPeriodo, inicio);
}

std::vector<std::pair<std::string, std::string>> TnRuvDMProgFerias::ResumoParaExibir() const {
  std::vector<std::pair<std::string, std::string>> linhas{
      {kCapSituacaoPeriodo, TextoSituacaoPeriodo(resumo_.situacPeriodo == 0 ? 1 : resumo_.situacPeriodo)},
      {kCapReciboFeriasProg, TextoReciboFeriasProg(statusRecibo_)},
      {kCapSalarioContratual, resumo_.salarioContratual.ParaTextoBR(2)},
      {kCapAvosFerias, std::to_string(resumo_.avosFerias)}};
  for (auto& l : LinhasDiasResumoPeriodo(resumo_)) linhas.push_back(std::move(l));
  return linhas;
}

void TnRuvDMProgFerias::MostrarResumo() {
  for (const auto& [legenda, valor] : ResumoParaExibir())
    DefinirTextoStatus(*this, legenda, "DATAINICIAL", legenda + ": " + valor);
}

// ---------------------------------------------------------------- dates to disregard

std::vector<TnData> TnRuvDMProgFerias::DatasDesconsiderar() {
  if (SemGradeLocal()) {
    const TnClientDataSet& ds = nClientDataSet();
    const int empresa = InteiroOuZero(ValorCampo(ds, "CODIGOEMPRESA")), contrato = InteiroOuZero(ValorCampo(ds, "CODIGOFUNCCONTR"));
    if (empresa > 0 && contrato > 0)
      FDatasDesconsiderar = payroll::ControleDatasFeriasUtil().PegarDatasDesconsiderarProgramacao(
          empresa, contrato, DataOuVazia(ValorCampo(ds, "DATAINICIAL")), DataOuVazia(ValorCampo(ds, "INICPROGFERIAS")));
  }
  return FDatasDesconsiderar;
}

void TnRuvDMProgFerias::LigarGrade() {
  if (gradeLigada_ || !FDiasDescon) return;
  ligPost_ = FDiasDescon->AfterPost += [this](TnClientDataSet&) { AoGravarDataDesconsiderar(); };
  ligEdit_ = FDiasDescon->AfterEdit += [this](TnClientDataSet&) { AoEditarDataDesconsiderar(); };
  ligDelete_ = FDiasDescon->AfterDelete += [this](TnClientDataSet&) { AoExcluirDataDesconsiderar(); };
  gradeLigada_ = true;
}

void TnRuvDMProgFerias::DesligarGrade() {
  if (!gradeLigada_ || !FDiasDescon) return;
  FDiasDescon->AfterPost.Remover(ligPost_);
  FDiasDescon->AfterEdit.Remover(ligEdit_);
  FDiasDescon->AfterDelete.Remover(ligDelete_);
  gradeLigada_ = false;
}

namespace {
// The grid's handlers off while the module fills or walks it, back on however it ends.
class TnGradeDesligada {
 public:
  TnGradeDesligada(std::function<void()> desligar, std::function<void()> ligar) : ligar_(std::move(ligar)) {
    desligar();
  }
  ~TnGradeDesligada() { ligar_(); }
  TnGradeDesligada(const TnGradeDesligada&) = delete;
  TnGradeDesligada& operator=(const TnGradeDesligada&) = delete;

 private:
  std::function<void()> ligar_;
};
}  // namespace

void TnRuvDMProgFerias::CarregarDiasDesconsiderar() {
  FDatasDesconsiderar.clear();
  const TnClientDataSet& ds = nClientDataSet();
  std::unique_ptr<TnClientDataSet> cur;
  if (ds.Active() && !ds.IsEmpty() && !ValorCampo(ds, "INICPROGFERIAS").EhNulo() &&
      !ValorCampo(ds, "DATAINICIAL").EhNulo())
    cur = ExecutarSQL(kSQLDatasProgFerias, ChaveDatas(ValorCampo(ds, "CODIGOEMPRESA"), ValorCampo(ds, "CODIGOFUNCCONTR"),
                                                      ValorCampo(ds, "DATAINICIAL"), ValorCampo(ds, "INICPROGFERIAS")));
  if (cur)
    for (cur->First(); !cur->Eof(); cur->Next()) FDatasDesconsiderar.push_back(cur->FieldByName("DATA").ComoData());
  if (!FDiasDescon) return;
  PreencherGrade(FDatasDesconsiderar);
}

void TnRuvDMProgFerias::PreencherGrade(const std::vector<TnData>& datas) {
  if (!FDiasDescon) return;
  const TnGradeDesligada desligada([this] { DesligarGrade(); }, [this] { LigarGrade(); });
  FDiasDescon->EsvaziarLinhas();
  for (const TnData& d : datas) {
    FDiasDescon->Append();
    FDiasDescon->FieldByName("DATA").DefinirValor(TnValor(d));
    FDiasDescon->Post();
  }
  FDiasDescon->MergeChangeLog();
}

void TnRuvDMProgFerias::RemoverDatasVazias() {
  if (!FDiasDescon) return;
  const TnGradeDesligada desligada([this] { DesligarGrade(); }, [this] { LigarGrade(); });
  FDiasDescon->CheckBrowseMode();
  FDiasDescon->First();
  while (!FDiasDescon->Eof()) {
    const TnField& f = FDiasDescon->FieldByName("DATA");
    if (f.EhNulo() || f.ComoData().EhZero())
      FDiasDescon->Delete();
    else
      FDiasDescon->Next();
  }
}

void TnRuvDMProgFerias::AtualizarListaDaGrade() {
  if (!FDiasDescon) return;
  RemoverDatasVazias();
  const TnGradeDesligada desligada([this] { DesligarGrade(); }, [this] { LigarGrade(); });
  FDatasDesconsiderar.clear();
  for (FDiasDescon->First(); !FDiasDescon->Eof(); FDiasDescon->Next())
    FDatasDesconsiderar.push_back(FDiasDescon->FieldByName("DATA").ComoData());
}

// The union's dates when the row has none yet, then only those inside the vacation.
void TnRuvDMProgFerias::ProporDatasDesconsiderar() {
  TnClientDataSet& ds = nClientDataSet();
  if (!FDiasDescon || !Editando()) return;
  const int dias = InteiroOuZero(ValorCampo(ds, "DIASFERIAS"));
  if (dias <= 0) return;
  const int concessao = InteiroOuZero(ValorCampo(ds, "CONCESSAOABONO"));
  const int abono = InteiroOuZero(ValorCampo(ds, "DIASABONO"));
  const TnData inicio = DataOuVazia(ValorCampo(ds, "INICPROGFERIAS"));
  if (inicio.EhZero()) return;
  std::vector<TnData> datas = FDatasDesconsiderar;
  if (payroll::ControleDatasFeriasUtil().PegarDiasDesconsiderar(datas) == 0 && FAtualizarDiasADesconsiderarSind)
    datas = payroll::PegarDatasDesconsiderarSindicato(concessao, FCodigoSind, inicio, dias, abono);
  const TnData fim = CalcularDataFinalFerias(inicio, TnDecimal(dias), TnDecimal(abono),
                                             payroll::ControleDatasFeriasUtil().PegarDiasDesconsiderar(datas));
  datas = payroll::PegarDatasDesconsiderarValido(concessao, datas, inicio, fim, dias, abono);
  if (datas.empty()) return;
  FAtualizarDiasADesconsiderarSind = false;
  try {
    PreencherGrade(datas);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string(kMsgErroInsercaoDatasDesconsiderar) + "\r\n" + e.what());
  }
  FDatasDesconsiderar = datas;
}

void TnRuvDMProgFerias::AoGravarDataDesconsiderar() {
  TnClientDataSet& ds = nClientDataSet();
  if (!Editando() && ds.Active()) ds.Edit();
  AtualizarListaDaGrade();
  ChecarConfigurarCampo(ds.FieldByName("DIASFERIAS"));
  if (InteiroOuZero(ValorCampo(ds, "DIASABONO")) > 0)
    AtualizarAbono();
  else
    CalcularDataAbono();
}

void TnRuvDMProgFerias::AoEditarDataDesconsiderar() {
  TnClientDataSet& ds = nClientDataSet();
  if (!Editando() && ds.Active()) ds.Edit();
}

void TnRuvDMProgFerias::AoExcluirDataDesconsiderar() {
  TnClientDataSet& ds = nClientDataSet();
  if (!Editando() && ds.Active()) ds.Edit();
  AtualizarListaDaGrade();
  ChecarConfigurarCampo(ds.FieldByName("DIASFERIAS"));
  CalcularDataAbono();
}

// The row's dates rewritten from the grid inside the save's transaction (the
// sequence is always 1).
void TnRuvDMProgFerias::GravarDatasDesconsiderar() {
  if (!FDiasDescon) return;
  const TnClientDataSet& ds = nClientDataSet();
  TnDMConexao& con = Contexto().Conexao();
  TnParametros chave = ChaveDatas(ValorCampo(ds, "CODIGOEMPRESA"), ValorCampo(ds, "CODIGOFUNCCONTR"),
                                  ValorCampo(ds, "DATAINICIAL"), ValorCampo(ds, "INICPROGFERIAS"));
  chave.Adicionar("SEQRECIBOFERIAS", ValorCampo(ds, "SEQRECIBOFERIAS").EhNulo() ? TnValor(1)
                                                                                : ValorCampo(ds, "SEQRECIBOFERIAS"));
  con.StartTransaction(1);
  try {
    ExecutarSQLDireto(con, kTextoExcluirDatasProgFerias, chave);
    for (const TnData& d : FDatasDesconsiderar) {
      if (d.EhZero()) continue;
      ExecutarSQLDireto(con, kTextoInserirDataProgFerias,
                        {{"pCODIGOEMPRESA", ValorCampo(ds, "CODIGOEMPRESA")},
                         {"pCODIGOFUNCCONTR", ValorCampo(ds, "CODIGOFUNCCONTR")},
                         {"pDATAINICIAL", ValorCampo(ds, "DATAINICIAL")},
                         {"pInicProgFerias", ValorCampo(ds, "INICPROGFERIAS")},
                         {"pDATA", d}});
    }
    con.Commit(1);
  } catch (...) {
    con.RollBack(1);
    throw;
  }
}

// A deleted row takes its dates with it, in the deletion's transaction.
void TnRuvDMProgFerias::ExcluirDatasDesconsiderar(const TnDelta& delta) {
  TnDMConexao& con = Contexto().Conexao();
  con.StartTransaction(1);
  try {
    ExecutarSQLDireto(con, kTextoExcluirTodasDatasProgFerias,
                      ChaveDatas(PegarValorDelta(delta, "CODIGOEMPRESA"), PegarValorDelta(delta, "CODIGOFUNCCONTR"),
                                 PegarValorDelta(delta, "DATAINICIAL"), PegarValorDelta(delta, "INICPROGFERIAS")));
    con.Commit(1);
  } catch (...) {
    con.RollBack(1);
    throw;
  }
}

// ---------------------------------------------------------------- saving

void TnRuvDMProgFerias::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  if (validacao_) validacao_->ValidarDado();
}

void TnRuvDMProgFerias::nClientDataSetBeforePost() {
  if (!Importacao()) {
    AtualizarResumo();
    if (validacao_) validacao_->AntesGravar();
  }
  TnDMClientDataSetRescisao::nClientDataSetBeforePost();
  FEhParaSincronizarKivFerias = !Importacao() && validacao_ && validacao_->DeveSincronizarKiv();
}

void TnRuvDMProgFerias::nClientDataSetAfterPost() {
  TnDMClientDataSetRescisao::nClientDataSetAfterPost();
  if (!Importacao()) AtualizarResumo();
  if (FEhParaSincronizarKivFerias) AdicionarSincronizacaoKiv();
}

void TnRuvDMProgFerias::nClientDataSetAfterApplyUpdates() {
  TnDMClientDataSetRescisao::nClientDataSetAfterApplyUpdates();
  SincronizarKiv();
}

void TnRuvDMProgFerias::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSetRescisao::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind == TnUpdateKind::ukDelete) ExcluirDatasDesconsiderar(delta);
}

void TnRuvDMProgFerias::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSetRescisao::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind != TnUpdateKind::ukDelete && !Importacao()) GravarDatasDesconsiderar();
}

// ---------------------------------------------------------------- the portal

void TnRuvDMProgFerias::AdicionarSincronizacaoKiv() {
  if (!FSincronizaKivFerias) {
    FSincronizaKivFerias = payroll::NovoSincronizaKiv<TnFerias>();
    if (!FSincronizaKivFerias) return;
  }
  const TnClientDataSet& ds = nClientDataSet();
  const TnValores nome = EdFindValueDataSetLookup("CODIGOFUNCCONTR", "NOMEFUNC");
  FSincronizaKivFerias->Add({.CodigoEmpresa = InteiroOuZero(ValorCampo(ds, "CODIGOEMPRESA")),
                             .CodigoFuncContr = InteiroOuZero(ValorCampo(ds, "CODIGOFUNCCONTR")),
                             .NomeFunc = nome.empty() || nome[0].EhNulo() ? std::string() : nome[0].ComoString(),
                             .DataInicialFerias = DataOuVazia(ValorCampo(ds, "INICPROGFERIAS")),
                             .DataPgto = DataOuVazia(ValorCampo(ds, "DATAPGTO"))});
}

// Sent once the save is committed; a failed send never undoes it.
void TnRuvDMProgFerias::SincronizarKiv() {
  FEhParaSincronizarKivFerias = false;
  if (!FSincronizaKivFerias) return;
  std::shared_ptr<ITnSincronizaKivFerias> lote(std::move(FSincronizaKivFerias));
  if (!lote->PodeSincronizar()) return;
  Contexto().Conexao().AoConfirmar([lote] { lote->Sincronizar(&TratarRetornoSincronizacaoKiv); });
}

void TnRuvDMProgFerias::TratarRetornoSincronizacaoKiv(const std::string& retorno, bool sucesso,
                                                      const std::vector<std::string>& mensagens) {
  if (sucesso) return;
  nMessageDlg(TextoFalhaSincronizacaoKiv(retorno, mensagens), TnTipoDialogo::Aviso, {kTituloAvisoOK});
}

// ---------------------------------------------------------------- dataset events

void TnRuvDMProgFerias::nClientDataSetAfterInsert() {
  TnDMClientDataSetRescisao::nClientDataSetAfterInsert();
  FAtualizarDiasADesconsiderarSind = true;
  FDatasDesconsiderar.clear();
  PreencherGrade({});
  TnClientDataSet& ds = nClientDataSet();
  const TnAplicando aplicando(aplicando_);
  if (ds.FieldByName("SEQRECIBOFERIAS").EhNulo()) ds.FieldByName("SEQRECIBOFERIAS").DefinirValor(TnValor(1));
  if (ds.FieldByName("NUMEROPARCELA").EhNulo()) ds.FieldByName("NUMEROPARCELA").DefinirValor(TnValor(0));
  if (ds.FieldByName("CONCESSAOABONO").EhNulo())
    ds.FieldByName("CONCESSAOABONO").DefinirValor(TnValor(kConcessaoSemAbono));
}

void TnRuvDMProgFerias::nClientDataSetAfterEdit() {
  TnDMClientDataSetRescisao::nClientDataSetAfterEdit();
  if (!Importacao()) AtualizarResumo();
}

void TnRuvDMProgFerias::nClientDataSetAfterCancel() {
  FSincronizaKivFerias.reset();
  FEhParaSincronizarKivFerias = false;
  CarregarDiasDesconsiderar();
  TnDMClientDataSetRescisao::nClientDataSetAfterCancel();
  if (!Importacao()) AtualizarResumo();
}

void TnRuvDMProgFerias::nClientDataSetAfterScroll() {
  TnDMClientDataSetRescisao::nClientDataSetAfterScroll();
  if (Importacao() || Editando()) return;
  AtualizarResumo();
  CarregarDiasDesconsiderar();
}

void TnRuvDMProgFerias::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetChange(campo);
  if (aplicando_ > 0 || Importacao()) return;
  const std::string& nome = campo.Nome();
  if (IguaisSemCaixa(nome, "CODIGOFUNCCONTR")) {
    if (!EmCloud() && Inserindo()) {
      const TnAplicando aplicando(aplicando_);
      nClientDataSet().FieldByName("INICPROGFERIAS").DefinirValor(TnValor(TnData::Hoje()));
    }
  } else if (IguaisSemCaixa(nome, "INICPROGFERIAS")) {
    if (EmCloud() || campo.EhNulo() || campo.ComoData().EhZero()) return;
    AtualizarResumo();
    AtualizarAbono();
    CalcularDataPagamento();
  } else if (IguaisSemCaixa(nome, "DIASFERIAS")) {
    AtualizarResumo();
    if (!EmCloud()) CalcularDataAbono();
  } else if (IguaisSemCaixa(nome, "DIASABONO")) {
    AtualizarResumo();
    if (EmCloud()) return;
    ConfigurarCamposEstado();
    AtualizarAbono();
  } else if (IguaisSemCaixa(nome, "CONCESSAOABONO")) {
    if (EmCloud()) return;
    FDatasDesconsiderar.clear();
    PreencherGrade({});
    ProporDatasDesconsiderar();
    CalcularDataAbono();
  } else if (IguaisSemCaixa(nome, "DATAINICIAL")) {
    if (!campo.EhNulo()) MostrarResumo();
  }
}

void TnRuvDMProgFerias::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetDefIntExit(campo);
  if (Importacao()) return;
  if (IguaisSemCaixa(campo.Nome(), "CODIGOFUNCCONTR") && Inserindo() && !campo.EhNulo()) {
    ProporPeriodoAquisitivo();
  } else if (IguaisSemCaixa(campo.Nome(), "DATAINICIAL")) {
    AtualizarResumo();
    ProporDatasDesconsiderar();
  }
}

}  // namespace corvane

// ---------------------------------------------------------------- unit

namespace nRuvDMProgFerias_U {
namespace {

using namespace fw;

TnValor FimProgFeriasExpressao(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  const TnData fim = corvane::PegarFimProgFerias(
      static_cast<int>(ArgInteiro(a, 0)), static_cast<int>(ArgInteiro(a, 1)),
      ArgTemValor(a, 2) ? static_cast<int>(ArgInteiro(a, 2)) : 1, ArgData(a, 3), ArgData(a, 4), ArgDecimal(a, 5),
      ArgDecimal(a, 6));
  return fim.EhZero() ? TnValor() : TnValor(fim);
}

TnValor DataAbonoProgFeriasExpressao(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  const TnData inicio = ArgData(a, 3);
  if (inicio.EhZero()) return {};
  const std::vector<TnData> datas = payroll::ControleDatasFeriasUtil().PegarDatasDesconsiderarProgramacao(
      static_cast<int>(ArgInteiro(a, 0)), static_cast<int>(ArgInteiro(a, 1)), ArgData(a, 2), inicio);
  const TnData d =
      payroll::ControleDatasFeriasUtil().PegarDataFinalAbono(inicio, static_cast<int>(ArgInteiro(a, 4)), datas);
  return d.EhZero() ? TnValor() : TnValor(d);
}

void AoIniciar() {
  payroll::RegistrarFuncoesFerias();
  FieldExpressionFunctions().RegisterFunction(corvane::kFuncaoFimProgFerias, FimProgFeriasExpressao);
  FieldExpressionFunctions().RegisterFunction(corvane::kFuncaoDataAbonoProgFerias, DataAbonoProgFeriasExpressao);
  RegistrarMetodoCloud(corvane::kClasseProgFerias, corvane::kMetodoBuscarFimProgFerias, fw::TnEfeitoMetodo::Le,
                       corvane::BuscarFimProgFeriasCloudAjax);
}

void AoFinalizar() {
  DesregistrarMetodoCloud(corvane::kClasseProgFerias, corvane::kMetodoBuscarFimProgFerias);
  FieldExpressionFunctions().UnregisterFunction(corvane::kFuncaoFimProgFerias);
  FieldExpressionFunctions().UnregisterFunction(corvane::kFuncaoDataAbonoProgFerias);
}

const TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLSindicatoTipoContrato, corvane::kTextoSindicatoTipoContrato.c_str()},
                                         {corvane::kSQLDatasProgFerias, corvane::kTextoDatasProgFerias},
                                         {corvane::kSQLContarDatasProgFerias, corvane::kTextoContarDatasProgFerias},
                                         {corvane::kSQLContratoProgFerias, corvane::kTextoContratoProgFerias}},
                                .aoIniciar = AoIniciar,
                                .aoFinalizar = AoFinalizar},
                               Classe<corvane::TnRuvDMProgFerias>(corvane::kFatosProgFerias));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMProgFerias_U
