#include "nRuvDMFuncPlanoSaudeDespesa_U.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nRuvDireitos_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

// ---------------------------------------------------------------- class facts

namespace {

constexpr const char* kClasseFuncPlanoSaudeDespesa = "TnRuvDMFuncPlanoSaudeDespesa";
constexpr const char* kClasseDetalhe = "TnRuvDMFuncPlanoSaudeDespesaDet";
constexpr const char* kVigencia = "VIGENCIA";

constexpr TnFatosClasse kFatosFuncPlanoSaudeDespesa{
    .categoria = menu::kDespesasMedicasVariaveis,
    .caption = "Despesas Médicas Variáveis - Funcionários",
    .ordem = 61,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMFuncPlanoSaudeDespesaMaster",
    .web = false,
    .tabela = "FUNCPLANOSAUDEDESPESA",
    .sql = "SELECT T.* FROM FUNCPLANOSAUDEDESPESA T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOOUTEMP, T.COMPET, T.CODIGOFUNCCONTR, T.SEQ"};
constexpr TnFatosClasse kFatosConsultaFuncPlanoSaudeDespesa =
    ConsultaDe(kFatosFuncPlanoSaudeDespesa,
               {.categoria = menu::kConsultaCalculoFolha,
                .caption = "Despesas Médicas Variáveis - Funcionários",
                .ordem = 80,
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOOUTEMP, T.COMPET, T.DATAINICIAL, T.SEQ, T.DATA, "
                       "T.CODIGODEPEND, T.TIPODESPESA, T.VALOR, T.VALORBENFEMP, T.DESCRICAO "
                       "FROM FUNCPLANOSAUDEDESPESA T "
                       "ORDER BY T.CODIGOEMPRESA, T.CODIGOOUTEMP, T.COMPET, T.CODIGOFUNCCONTR, T.SEQ",
                .criarMenu = false});

// The contract's latest plan row at the operator started by the limit day.
const std::string kPlanoEmVigorDespesa = CondicaoVigente({.tabela = "FUNCPLANOSAUDE",
                                                          .coluna = "DATAINICIAL",
                                                          .linha = "P",
                                                          .chaves = {{"CODIGOEMPRESA", "P.CODIGOEMPRESA"},
                                                                     {"CODIGOFUNCCONTR", "P.CODIGOFUNCCONTR"},
                                                                     {"CODIGOOUTEMP", "P.CODIGOOUTEMP"}},
                                                          .data = ":DATAFINAL"});
// The plan row in force in the month.
const std::string kSubPlanoDoMesDespesa = "(" + ConsultaDataVigente({.tabela = "FUNCPLANOSAUDE",
                                                                     .coluna = "DATAINICIAL",
                                                                     .chaves = {{"CODIGOEMPRESA", ":E"},
                                                                                {"CODIGOOUTEMP", ":O"},
                                                                                {"CODIGOFUNCCONTR", ":C"}},
                                                                     .data = ":LIMITE"}) +
                                          ")";

// Per contract, its latest plan row at the operator started by the limit
// day, as the holder's line and one line per dependant of that row.
const std::string kTextoPlanosEmVigor =
    "SELECT P.CODIGOFUNCCONTR, CAST(NULL AS SMALLINT) AS CODIGODEPEND, CAST('T' AS CHAR(1)) AS TIPO, "
    "CAST(FP.NOMEFUNC AS VARCHAR(70)) AS NOMEDEPEND, P.DATAINICIAL, P.DATAFINAL, P.VALOR, P.VALORBENFEMP, "
    "P.CODIGOOUTEMP, O.NOMEOUTEMP "
    "FROM FUNCPLANOSAUDE P "
    "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = P.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR "
    "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
    "LEFT JOIN OUTRAEMPRESA O ON O.CODIGOOUTEMP = P.CODIGOOUTEMP "
    "WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND P.CODIGOOUTEMP = :CODIGOOUTEMP "
    "AND " + kPlanoEmVigorDespesa + " UNION ALL "
    "SELECT P.CODIGOFUNCCONTR, D.CODIGODEPEND, CAST('D' AS CHAR(1)) AS TIPO, "
    "CAST(DP.NOMEDEPEND AS VARCHAR(70)) AS NOMEDEPEND, P.DATAINICIAL, P.DATAFINAL, D.VALOR, D.VALORBENFEMP, "
    "P.CODIGOOUTEMP, O.NOMEOUTEMP "
    "FROM FUNCPLANOSAUDE P "
    "JOIN FUNCPLANOSAUDEDEPEND D ON D.CODIGOEMPRESA = P.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR "
    "AND D.CODIGOOUTEMP = P.CODIGOOUTEMP AND D.DATAINICIAL = P.DATAINICIAL "
    "JOIN DEPENDENTE DP ON DP.CODIGOEMPRESA = D.CODIGOEMPRESA AND DP.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR "
    "AND DP.CODIGODEPEND = D.CODIGODEPEND "
    "LEFT JOIN OUTRAEMPRESA O ON O.CODIGOOUTEMP = P.CODIGOOUTEMP "
    "WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND P.CODIGOOUTEMP = :CODIGOOUTEMP "
    "AND " + kPlanoEmVigorDespesa;

constexpr const char* kTextoDespesasDoContrato =
    "SELECT CAST(SUM(VALOR) AS NUMERIC(18,2)), CAST(SUM(VALORBENFEMP) AS NUMERIC(18,2)) FROM FUNCPLANOSAUDEDESPESA "
    "WHERE CODIGOEMPRESA = :E AND CODIGOOUTEMP = :O AND CODIGOFUNCCONTR = :C AND COMPET = :COMPET";

// The plan row in force in the month with its dependants' rows.
const std::string kTextoValoresDoPlano =
    "SELECT CAST(SUM(L.VALOR) AS NUMERIC(18,2)), CAST(SUM(L.VALORBENFEMP) AS NUMERIC(18,2)) FROM ("
    "SELECT P.VALOR, P.VALORBENFEMP FROM FUNCPLANOSAUDE P "
    "WHERE P.CODIGOEMPRESA = :E AND P.CODIGOOUTEMP = :O AND P.CODIGOFUNCCONTR = :C AND P.DATAINICIAL = " +
    kSubPlanoDoMesDespesa +
    " UNION ALL "
    "SELECT D.VALOR, D.VALORBENFEMP FROM FUNCPLANOSAUDEDEPEND D "
    "WHERE D.CODIGOEMPRESA = :E AND D.CODIGOOUTEMP = :O AND D.CODIGOFUNCCONTR = :C AND D.DATAINICIAL = " +
    kSubPlanoDoMesDespesa + ") L";

constexpr const char* kTextoNomeFuncionario =
    "SELECT P.NOMEFUNC FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
    "WHERE C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :C";

constexpr int kTipoInscricaoCNPJ = 1;
constexpr int kTipoInscricaoCPF = 2;
constexpr int kLeiauteCPFBeneficiario = 12;

bool EhReembolso(int tipoDespesa) { return tipoDespesa == 4 || tipoDespesa == 5; }

TnDecimal DecimalDaColuna(const TnClientDataSet& ds, int coluna) {
  if (ds.IsEmpty()) return {};
  const TnField& f = ds.Fields(coluna);
  return f.EhNulo() ? TnDecimal() : f.ComoDecimal().Arredondar(2);
}

// "00.000.000/0000-00" and "000.000.000-00" stand for no number.
std::string MascaraZerada(int tipoInscricao) {
  if (tipoInscricao == kTipoInscricaoCNPJ) return "00.000.000/0000-00";
  if (tipoInscricao == kTipoInscricaoCPF) return "000.000.000-00";
  return {};
}

bool InscricaoValida(int tipoInscricao, const std::string& numero) {
  if (numero.empty() || numero == MascaraZerada(tipoInscricao)) return false;
  std::string limpo;
  for (char c : numero)
    if (c != '.' && c != '-' && c != '/') limpo += c;
  if (ApararEspacos(limpo).empty()) return false;
  return ValidarInscrFederal(tipoInscricao == kTipoInscricaoCNPJ ? tifCNPJ : tifCPF, numero);
}

// The worker label: "Funcionário: <contract> - <name>".
class TnRotuloFuncionario : public TnRotuloStatus {
 public:
  explicit TnRotuloFuncionario(TnDMClientDataSet& dm) : TnRotuloStatus(dm, "CODIGOFUNCCONTR") {}
  void Mostrar(const TnClientDataSet& ds, TnDMConexao& conexao) {
    if (!ds.EmEdicao() && ds.IsEmpty()) return SetTexto({});
    const TnField& contrato = ds.FieldByName("CODIGOFUNCCONTR");
    if (contrato.EhNulo()) return SetTexto({});
    auto nome = conexao.Abrir(kTextoNomeFuncionario,
                              {{"E", ds.FieldByName("CODIGOEMPRESA").Valor()}, {"C", contrato.Valor()}});
    SetTexto("Funcionário: " + contrato.ComoString() + " - " +
             (nome->IsEmpty() ? std::string() : nome->Fields(0).ComoString()));
  }

 protected:
  void AoMudarEstado(TnClientDataSet&) override {}
};

}  // namespace

std::string MsgCampoSoParaReembolso(const std::string& rotulo) {
  return "O campo " + rotulo +
         " deve ser preenchido apenas para os Tipos de Despesa Reembolso Anos Anteriores ou Reembolso Ano Atual.";
}

// ---------------------------------------------------------------- totals

void TotalizarValoresPlanoSaude(TnDMConexao& conexao, TnTotalizadores& totalizador, int codigoEmpresa,
                                int codigoOutEmp, int codigoFuncContr, TnData compet) {
  auto despesas = conexao.Abrir(kTextoDespesasDoContrato, {{"E", codigoEmpresa},
                                                           {"O", codigoOutEmp},
                                                           {"C", codigoFuncContr},
                                                           {"COMPET", compet.InicioDoMes()}});
  totalizador.Empregado = DecimalDaColuna(*despesas, 0);
  totalizador.BenefEmpresa = DecimalDaColuna(*despesas, 1);
  // The plan row the month's expenses belong to: the one in force on the
  // month's last day, as the expense cursor finds it.
  auto plano = conexao.Abrir(kTextoValoresDoPlano, {{"E", codigoEmpresa},
                                                    {"O", codigoOutEmp},
                                                    {"C", codigoFuncContr},
                                                    {"LIMITE", compet.FimDoMes()}});
  totalizador.EmpregadoGeral = totalizador.Empregado + DecimalDaColuna(*plano, 0);
  totalizador.BenefEmpresaGeral = totalizador.BenefEmpresa + DecimalDaColuna(*plano, 1);
}

std::string TotalizadoresPlanoSaudeJSON(TnDMConexao& conexao, int codigoEmpresa, int codigoOutEmp,
                                        int codigoFuncContr, TnData compet) {
  ExigirEmpresaSelecionada(codigoEmpresa);
  TnTotalizadores t;
  TotalizarValoresPlanoSaude(conexao, t, codigoEmpresa, codigoOutEmp, codigoFuncContr, compet);
  nlohmann::json r;
  r["TotalEmpregado"] = t.Empregado.ParaTextoBR(2, true);
  r["TotalBeneficioEmpresa"] = t.BenefEmpresa.ParaTextoBR(2, true);
  r["TotalEmpregadoGeral"] = t.EmpregadoGeral.ParaTextoBR(2, true);
  r["TotalBeneficioEmpresaGeral"] = t.BenefEmpresaGeral.ParaTextoBR(2, true);
  return r.dump();
}

// ---------------------------------------------------------------- the module

TnRuvDMFuncPlanoSaudeDespesa::TnRuvDMFuncPlanoSaudeDespesa() = default;
TnRuvDMFuncPlanoSaudeDespesa::~TnRuvDMFuncPlanoSaudeDespesa() = default;

void TnRuvDMFuncPlanoSaudeDespesa::DataModuleCreate() {
  TnDMDaEmpresa::DataModuleCreate();
  GetDefinicao("SEQ").SetForcarValor(true);
  TnFieldDefinicao& vigencia = GetDefinicao(kVigencia);
  vigencia.SetDisplayLabel("Vigência");
  nClientDataSet().FieldByName(kVigencia).DisplayLabel = "Vigência";
  EdEnabledField(kVigencia, false);
  if (EhHttpExe() || HttpExe()) EdVisibleField(kVigencia, false);
  // Under each expense, the lines of its plan row.
  AddInfoDetalhe({.classe = kClasseDetalhe,
                  .camposMestre = "CODIGOEMPRESA;CODIGOOUTEMP;COMPET;CODIGOFUNCCONTR;SEQ",
                  .camposDetalhe = "CODIGOEMPRESA;CODIGOOUTEMP;COMPET;CODIGOFUNCCONTR;SEQ",
                  .nome = "",
                  .titulo = "Plano de Saúde",
                  .emGrade = true});
  rotuloFuncionario_ = std::make_unique<TnRotuloFuncionario>(*this);
  // The first open ran before the hooks: its rows have no validity yet.
  if (nClientDataSet().Active()) nClientDataSet().Refresh();
}

// The validity text is there from the first open, which comes before the hooks.
void TnRuvDMFuncPlanoSaudeDespesa::AntesConfigurar() {
  TnDMDaEmpresa::AntesConfigurar();
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.FindField(kVigencia))
    ds.AdicionarCampo(kVigencia, {TnTipoCampo::String, 100}, TnFieldKind::fkInternalCalc).ReadOnly = true;
}

void TnRuvDMFuncPlanoSaudeDespesa::DepoisConfigurar() {
  TnDMDaEmpresa::DepoisConfigurar();
  if (EhHttpExe() || HttpExe()) ConfigurarWeb();
  CarregarPlanos();
}

// The reimbursement fields follow the expense type on the web form.
void TnRuvDMFuncPlanoSaudeDespesa::ConfigurarWeb() {
  for (const char* campo : {"INDORGREEMB", "TPINSC"}) {
    TnFieldDefinicao& def = GetDefinicao(campo);
    def.SetExpressao(TnSlotExpressao::Clear, "NOT(IN(TIPODESPESA, [\"4\",\"5\"]))");
    def.SetExpressao(TnSlotExpressao::Enabled, "IN(TIPODESPESA, [\"4\",\"5\"])");
  }
  TnFieldDefinicao& numero = GetDefinicao("NRINSC");
  numero.SetExpressao(TnSlotExpressao::Enabled, "IN(TIPODESPESA, [\"4\",\"5\"])");
  numero.SetExpressao(TnSlotExpressao::Required, "NOT(VAZIO(TPINSC))");
  numero.SetExpressao(TnSlotExpressao::Clear, "VAZIO(TPINSC)");
}

void TnRuvDMFuncPlanoSaudeDespesa::Refresh() {
  finaisDosPlanos_.clear();
  TnDMDaEmpresa::Refresh();
  chavePlanos_.clear();
  CarregarPlanos();
}

void TnRuvDMFuncPlanoSaudeDespesa::ConfigurarAutoValor(TnField* campo) {
  TnDMDaEmpresa::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (campo || !ds.EmEdicao()) return;
  if (ds.FieldByName("CODIGOEMPRESA").EhNulo()) ds.FieldByName("CODIGOEMPRESA").DefinirValor(PegarEmpresaAtiva());
  if (ds.State() == TnDataSetState::dsInsert || ds.HouveAlteracoes()) {
    ds.FieldByName("CODIGOUSUARIO").DefinirValor(static_cast<std::int16_t>(PegarCodigoUsuario()));
    ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  }
  ds.FieldByName("ORIGEMDADO").DefinirValor(static_cast<std::int16_t>(kOrigemDigitado));
}

TnData TnRuvDMFuncPlanoSaudeDespesa::FimDaCompetencia() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao() && ds.IsEmpty()) return {};
  return DataOuZero(ds.FieldByName("COMPET")).FimDoMes();
}

TnClientDataSet& TnRuvDMFuncPlanoSaudeDespesa::CarregarPlanos(int codigoEmpresa, int codigoOutEmp, TnData data) {
  const TnClientDataSet& ds = nClientDataSet();
  if (codigoEmpresa == 0) codigoEmpresa = PegarEmpresaAtiva();
  if (codigoOutEmp == 0) codigoOutEmp = InteiroDaLinha(ds, "CODIGOOUTEMP");
  const TnData limite = data.EhZero() ? FimDaCompetencia() : data.FimDoMes();
  const TnParametros parametros{{"CODIGOEMPRESA", codigoEmpresa},
                                {"CODIGOOUTEMP", codigoOutEmp},
                                {"DATAFINAL", limite.EhZero() ? TnData::DeAnoMesDia(1900, 1, 1) : limite}};
  const std::string chave =
      std::to_string(codigoEmpresa) + ";" + std::to_string(codigoOutEmp) + ";" + limite.ParaTextoISO();
  if (!planos_) {
    planos_ = ExecutarSQL(Contexto().Conexao(), kTextoPlanosEmVigor, parametros);
    planos_->SetIndexFieldNames("CodigoFuncContr;CODIGODEPEND");
    planos_->FieldByName("CODIGOFUNCCONTR").Visible = false;
    const std::pair<const char*, const char*> rotulos[] = {
        {"CODIGOOUTEMP", "Operadora"},   {"NOMEOUTEMP", "Nome Operadora"},
        {"CODIGODEPEND", "Código"},      {"NOMEDEPEND", "Funcionário/Dependente"},
        {"DATAINICIAL", "Data Inicial"}, {"DATAFINAL", "Data Final"},
        {"VALOR", "Valor Empregado"},    {"VALORBENFEMP", "Valor Beneficio Empresa"},
        {"TIPO", "Tipo"}};
    for (const auto& [campo, rotulo] : rotulos) planos_->FieldByName(campo).DisplayLabel = rotulo;
  } else if (chave != chavePlanos_) {
    planos_->SetFiltered(false);
    RefreshSQL(*planos_, parametros);
  }
  chavePlanos_ = chave;
  RestringirAoContrato();
  return *planos_;
}

// The cursor shows the row's contract only; a row being typed belongs to
// that contract's plan row.
void TnRuvDMFuncPlanoSaudeDespesa::RestringirAoContrato() {
  if (!planos_) return;
  TnClientDataSet& ds = nClientDataSet();
  planos_->SetFilter("CODIGOFUNCCONTR = " + std::to_string(InteiroDaLinha(ds, "CODIGOFUNCCONTR")));
  planos_->SetFiltered(true);
  planos_->First();
  if (ds.EmEdicao() && !planos_->IsEmpty() && !ds.FieldByName("DATAINICIAL").ReadOnly)
    ds.FieldByName("DATAINICIAL").DefinirValor(planos_->FieldByName("DATAINICIAL").Valor());
  if (rotuloFuncionario_) static_cast<TnRotuloFuncionario&>(*rotuloFuncionario_).Mostrar(ds, Contexto().Conexao());
}

void TnRuvDMFuncPlanoSaudeDespesa::nClientDataSetChange(TnField& campo) {
  TnDMDaEmpresa::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOFUNCCONTR")) RestringirAoContrato();
}

void TnRuvDMFuncPlanoSaudeDespesa::nClientDataSetDefIntExit(TnField& campo) {
  TnDMDaEmpresa::nClientDataSetDefIntExit(campo);
  if (IguaisSemCaixa(campo.Nome(), "TPINSC") && !EhHttpExe() && !HttpExe()) AjustarMascaraInscricao();
}

void TnRuvDMFuncPlanoSaudeDespesa::AjustarMascaraInscricao() {
  const int tipo = InteiroOuZero(nClientDataSet().FieldByName("TPINSC"));
  const std::string mascara = tipo == kTipoInscricaoCPF ? kMascaraCPF : tipo == kTipoInscricaoCNPJ ? kMascaraCNPJ : "";
  GetDefinicao("NRINSC").SetEditMask(mascara);
  nClientDataSet().FieldByName("NRINSC").EditMask = mascara;
}

void TnRuvDMFuncPlanoSaudeDespesa::nClientDataSetAfterScroll() {
  TnDMDaEmpresa::nClientDataSetAfterScroll();
  CarregarPlanos();
}

// The validity of the plan row the expense belongs to: the cursor's line of
// the contract when it is that row, else the row itself (a screen opened
// on several competences), read once.
void TnRuvDMFuncPlanoSaudeDespesa::nClientDataSetCalcFields() {
  TnDMDaEmpresa::nClientDataSetCalcFields();
  TnClientDataSet& ds = nClientDataSet();
  TnField& vigencia = ds.FieldByName(kVigencia);
  const TnValor contrato = ds.FieldByName("CODIGOFUNCCONTR").Valor();
  const TnValor inicio = ds.FieldByName("DATAINICIAL").Valor();
  if (contrato.EhNulo() || inicio.EhNulo()) return vigencia.Clear();
  TnValores linha = planos_ ? planos_->Lookup("CODIGOFUNCCONTR;DATAINICIAL", {contrato, inicio}, "DATAINICIAL;DATAFINAL")
                            : TnValores{};
  if (linha.size() < 2) {
    const std::string chave = contrato.ComoString() + ";" + ds.FieldByName("CODIGOOUTEMP").Valor().ComoString() + ";" +
                              inicio.ComoString();
    auto achado = finaisDosPlanos_.find(chave);
    if (achado == finaisDosPlanos_.end()) {
      const TnValor fim = PegarValorCampo(
          Contexto().Conexao(), "FUNCPLANOSAUDE", "DATAFINAL",
          "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOOUTEMP = :O AND DATAINICIAL = :D",
          {{"E", ds.FieldByName("CODIGOEMPRESA").Valor()}, {"C", contrato},
           {"O", ds.FieldByName("CODIGOOUTEMP").Valor()}, {"D", inicio}});
      achado = finaisDosPlanos_.emplace(chave, fim).first;
    }
    linha = {inicio, achado->second};
  }
  vigencia.DefinirValor(linha[0].ComoData().ParaTextoBR() + " até " +
                        (linha[1].EhNulo() ? std::string("os dias atuais") : linha[1].ComoData().ParaTextoBR()));
}

// ---------------------------------------------------------------- checks

// The checks run on every face: the web client and the web executable are
// asked the plan and right questions, and their reimbursement fields are
// held to the same rules, as the desktop is.
void TnRuvDMFuncPlanoSaudeDespesa::ValidarDado() {
  TnClientDataSet& ds = nClientDataSet();
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  const int operadora = InteiroOuZero(ds.FieldByName("CODIGOOUTEMP"));
  chavePlanos_.clear();  // the checks read the plans as they are now
  finaisDosPlanos_.clear();
  if (Web() || EhHttpExe() || HttpExe())
    CarregarPlanos(empresa, operadora, DataOuZero(ds.FieldByName("DATA")));
  else
    CarregarPlanos(0, operadora);
  TnDMDaEmpresa::ValidarDado();
  if (Importacao()) {
    CarregarPlanos(empresa, operadora, DataOuZero(ds.FieldByName("DATAINICIAL")));
  } else {
    ChecarPlanoEmVigor();
  }
  ChecarDependente();
  if (!Importacao()) ChecarCompetencia();
  ChecarReembolso();
  ChecarCPFDoFuncionario();
}

void TnRuvDMFuncPlanoSaudeDespesa::ChecarPlanoEmVigor() {
  if (planos_->IsEmpty()) throw std::runtime_error(kMsgFuncionarioSemPlanoSaude);
  const TnField& fim = planos_->FieldByName("DATAFINAL");
  const TnData data = DataOuZero(nClientDataSet().FieldByName("DATA"));
  if (fim.EhNulo() || data <= fim.ComoData()) return;
  if (!TemDireitoRuv(kDireitoPlanoSaudeAposBaixa)) throw std::runtime_error(kMsgFuncionarioSemPlanoSaude);
  if (nMessageDlg(kMsgDespesaAposBaixaPlano, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0)
    throw std::runtime_error(kMsgLancamentoCancelado);
}

void TnRuvDMFuncPlanoSaudeDespesa::ChecarDependente() {
  const TnField& dependente = nClientDataSet().FieldByName("CODIGODEPEND");
  if (dependente.EhNulo()) return;
  bool achou = false;
  for (int i = 0; i < planos_->RecordCount() && !achou; ++i) {
    const TnValor v = planos_->Valor(i, planos_->FieldByName("CODIGODEPEND").Indice());
    achou = !v.EhNulo() && v.ComoInteger() == dependente.ComoInteger();
  }
  if (!achou) throw EnField("CODIGODEPEND", kMsgDependenteSemPlanoSaude);
}

void TnRuvDMFuncPlanoSaudeDespesa::ChecarCompetencia() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnData compet = DataOuZero(ds.FieldByName("COMPET"));
  const TnData data = DataOuZero(ds.FieldByName("DATA"));
  if (data < compet.InicioDoMes() || data > compet.FimDoMes()) throw EnField("DATA", kMsgDespesaForaCompetencia);
}

// The origin, kind and number of a reimbursement belong to types 4 and 5
// only; a value typed on another type is cleared and refused, so that the
// person sees what was wrong.
void TnRuvDMFuncPlanoSaudeDespesa::ChecarReembolso() {
  TnClientDataSet& ds = nClientDataSet();
  const int tipo = InteiroOuZero(ds.FieldByName("TIPODESPESA"));
  TnField& origem = ds.FieldByName("INDORGREEMB");
  TnField& tipoInscricao = ds.FieldByName("TPINSC");
  TnField& numero = ds.FieldByName("NRINSC");
  if (EhReembolso(tipo) && origem.EhNulo()) throw EnField("INDORGREEMB", kMsgOrigemReembolsoInvalida);
  if (!EhReembolso(tipo)) {
    for (TnField* f : {&origem, &tipoInscricao}) {
      if (f->EhNulo()) continue;
      f->Clear();
      throw EnField(f->Nome(), MsgCampoSoParaReembolso(f->Rotulo()));
    }
    if (!TextoEmBranco(numero.EhNulo() ? std::string() : numero.ComoString())) {
      numero.Clear();
      throw EnField("NRINSC", MsgCampoSoParaReembolso(numero.Rotulo()));
    }
    return;
  }
  const int tipoNumero = InteiroOuZero(tipoInscricao);
  if (InscricaoValida(tipoNumero, numero.EhNulo() ? std::string() : numero.ComoString())) return;
  numero.Clear();
  if (tipoInscricao.EhNulo()) throw EnField("TPINSC", kMsgTipoInscricaoInvalido);
  throw EnField("NRINSC", kMsgInscricaoInvalida);
}

// From the layout that requires the beneficiary's CPF, a reimbursement paid
// to a person is not the worker's own.
void TnRuvDMFuncPlanoSaudeDespesa::ChecarCPFDoFuncionario() {
  const TnClientDataSet& ds = nClientDataSet();
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  if (!EhReembolso(InteiroOuZero(ds.FieldByName("TIPODESPESA"))) ||
      InteiroOuZero(ds.FieldByName("TPINSC")) != kTipoInscricaoCPF ||
      !TneSocialUtil::ConferirVersaoLeiaute(empresa, kLeiauteCPFBeneficiario))
    return;
  const std::string cpf =
      TneSocialUtil::PegarCPF(Contexto().Conexao(), empresa, InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")));
  if (!cpf.empty() && SomenteDigitos(ds.FieldByName("NRINSC").ComoString()) == cpf)
    throw EnField("NRINSC", kMsgCPFDoProprioFuncionario);
}

void TnRuvDMFuncPlanoSaudeDespesa::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind,
                                                                      bool& aplicado) {
  TnDMDaEmpresa::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  const TnValor empresa = PegarValorDelta(delta, "CODIGOEMPRESA");
  const TnValor compet = PegarValorDelta(delta, "COMPET");
  if (empresa.EhNulo() || compet.EhNulo()) return;
  TneSocialUtil::ValidarPeriodoApuracaoeSocial(Contexto().Conexao(), empresa.ComoInteger(), compet.ComoData());
}

// ---------------------------------------------------------------- web method and expression function

// The arguments by the method's own names or by the key fields the totals
// cards send.
std::string PegarTotalizadoresCloud(TnDM& instancia, std::string_view argumentosJSON) {
  const TnArgumentosCloud a(argumentosJSON);
  int contrato = a.Inteiro({"ACodigoFuncContr", "CODIGOFUNCCONTR"});
  if (contrato == 0)
    if (auto* dm = dynamic_cast<TnRuvDMFuncPlanoSaudeDespesa*>(&instancia))
      contrato = InteiroDaLinha(dm->nClientDataSet(), "CODIGOFUNCCONTR");
  return TotalizadoresPlanoSaudeJSON(instancia.Contexto().Conexao(), a.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"}),
                                     a.Inteiro({"ACodigoOutEmp", "CODIGOOUTEMP"}), contrato,
                                     a.Data({"ACompet", "COMPET"}));
}

namespace {

// PEGARMAXSEQDESPESAMEDICA(company, operator, competence, contract): the
// next free sequence of the contract's expenses of the operator's
// competence, past the rows the screen holds and has not saved yet.
TnValor ProximaSeqDespesaMedica(const TnArgumentosExpressao& args, ITnLinhaExpressao& linha) {
  if (!ParamsTemValor(args) || args.size() < 4) return TnValor();
  const int empresa = static_cast<int>(ArgInteiro(args, 0));
  const int operadora = static_cast<int>(ArgInteiro(args, 1));
  const TnData compet = ArgData(args, 2);
  const int contrato = static_cast<int>(ArgInteiro(args, 3));
  TnContextoHost* contexto = linha.ContextoHost();
  if (!contexto) return TnValor();
  const TnValor maior = PegarValorCampo(contexto->Conexao(), "FUNCPLANOSAUDEDESPESA", "MAX(SEQ)",
                                        "CODIGOEMPRESA = :E AND CODIGOOUTEMP = :O AND COMPET = :COMPET AND "
                                        "CODIGOFUNCCONTR = :C",
                                        {{"E", empresa}, {"O", operadora}, {"COMPET", compet}, {"C", contrato}});
  std::int64_t seq = maior.EhNulo() ? 0 : maior.ComoInt64();
  if (const auto* dm = dynamic_cast<const TnDMClientDataSet*>(linha.Modulo())) {
    const TnClientDataSet& ds = dm->nClientDataSet();
    // A row being inserted is not among the rows yet; one being edited is.
    const int atual = ds.State() == TnDataSetState::dsEdit ? ds.RecNo() - 1 : -1;
    const int iSeq = ds.FieldByName("SEQ").Indice(), iContrato = ds.FieldByName("CODIGOFUNCCONTR").Indice();
    const int iEmpresa = ds.FieldByName("CODIGOEMPRESA").Indice(), iOperadora = ds.FieldByName("CODIGOOUTEMP").Indice();
    const int iCompet = ds.FieldByName("COMPET").Indice();
    for (int i = 0; i < ds.RecordCount(); ++i) {
      if (i == atual) continue;
      const TnValor s = ds.Valor(i, iSeq), c = ds.Valor(i, iContrato), e = ds.Valor(i, iEmpresa),
                    o = ds.Valor(i, iOperadora), m = ds.Valor(i, iCompet);
      if (s.EhNulo() || c.EhNulo() || e.EhNulo() || o.EhNulo() || m.EhNulo()) continue;
      if (c.ComoInteger() == contrato && e.ComoInteger() == empresa && o.ComoInteger() == operadora &&
          m.ComoData() == compet)
        seq = std::max<std::int64_t>(seq, s.ComoInt64());
    }
  }
  return TnValor(static_cast<std::int32_t>(seq + 1));
}

void RegistrarMetodosFuncPlanoSaudeDespesa() {
  FieldExpressionFunctions().RegisterFunction("PEGARMAXSEQDESPESAMEDICA", ProximaSeqDespesaMedica);
  RegistrarMetodoCloud(kClasseFuncPlanoSaudeDespesa, kMetodoTotalizadoresPlanoSaude, fw::TnEfeitoMetodo::Le, PegarTotalizadoresCloud);
  RegistrarTotalizadoresCloud(kClasseFuncPlanoSaudeDespesa, {kMetodoTotalizadoresPlanoSaude,
                                        {"CODIGOEMPRESA", "CODIGOOUTEMP", "COMPET"},
                                        {{"TotalEmpregado", "Totais Empregado:", "0,00"},
                                         {"TotalBeneficioEmpresa", "Benefício Empresa:", "0,00"}}});
}

void DesregistrarMetodosFuncPlanoSaudeDespesa() {
  DesregistrarTotalizadoresCloud(kClasseFuncPlanoSaudeDespesa);
  DesregistrarMetodoCloud(kClasseFuncPlanoSaudeDespesa, kMetodoTotalizadoresPlanoSaude);
  FieldExpressionFunctions().UnregisterFunction("PEGARMAXSEQDESPESAMEDICA");
}

}  // namespace

}  // namespace corvane

namespace nRuvDMFuncPlanoSaudeDespesa_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {.aoIniciar = corvane::RegistrarMetodosFuncPlanoSaudeDespesa, .aoFinalizar = corvane::DesregistrarMetodosFuncPlanoSaudeDespesa},
    fw::Classe<corvane::TnRuvDMFuncPlanoSaudeDespesa>(corvane::kFatosFuncPlanoSaudeDespesa),
    fw::Classe<corvane::TnRuvDCFuncPlanoSaudeDespesa>(corvane::kFatosConsultaFuncPlanoSaudeDespesa));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncPlanoSaudeDespesa_U
