#include "nRuvDMFuncSalario_U.h"

#include <nlohmann/json.hpp>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nFieldMapper_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/report/nDMPowerParam_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nFuncoesHistoricoFolha_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/rules/nRegrasHistorico_U.h"
#include "platform/payroll/rules/nUtilTabSalario_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace payroll;
using json = nlohmann::json;

// Motives whose alteration kind asks an effect date; 5 and 6 reduce or
// suspend the contract under an agreement of the same date; 7 to 10 pay
// differences of an agreement's period.
bool TipoAlteracaoExigeDataEfeito(int tipo) { return (tipo >= 1 && tipo <= 4) || (tipo >= 7 && tipo <= 10); }

namespace {
constexpr const char* kClasseFuncSalarioProfDetalhe = "TnRuvDMFuncSalarioProf";

constexpr const char* kClasseFuncSalario = "TnRuvDMFuncSalario";

// The contract's salary row in force on the date parameter (the latest start
// on or before it, its greatest SEQ first).
std::string SalarioVigenteEm(const char* data) {
  return CondicaoVigente({.tabela = "FUNCSALARIO",
                          .coluna = "DATAINICIAL",
                          .linha = "S",
                          .sub = "M",
                          .chaves = ChavesContrato(":CODIGOEMPRESA", ":CODIGOFUNCCONTR"),
                          .data = data}) +
         " ORDER BY S.SEQ DESC";
}

// The salary row in force on a date (the latest start on or before it, its
// greatest SEQ) with the columns a new row is compared with.
const std::string kTextoFuncSalario06 =
    "SELECT {LIMIT(0, 1)} S.DATAINICIAL, S.SEQ, S.TIPOSALARIO, S.VALORSAL, S.CODIGOESTRUTSAL, S.CODIGOTABSAL, "
    "S.COMPLSAL, S.ANTECSAL, S.SALCARNE FROM FUNCSALARIO S WHERE S.CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "S.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND " + SalarioVigenteEm(":DATAINICIAL");
const std::string kTextoFuncSalario07 =
    "SELECT {LIMIT(0, 1)} S.TIPOSALARIO, S.VALORSAL FROM FUNCSALARIO S WHERE S.CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "S.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND " + SalarioVigenteEm(":DATA");
// The calculation periods whose per-employee data took this salary row.
constexpr const char* kTextoFuncPerCalculo05 =
    "SELECT DISTINCT FP.CODIGOPERCALCULO FROM FUNCPERCALCULO FP WHERE FP.CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "FP.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND FP.DATASALARIO = :DATAINICIAL ORDER BY FP.CODIGOPERCALCULO";
constexpr TnFatosClasse kFatosFuncSalario{.categoria = menu::kHistoricoSalario,
                                          .caption = "Salários",
                                          .ordem = 10,
                                          .tabela = "FUNCSALARIO",
                                          .sql = "SELECT T.* FROM FUNCSALARIO T ORDER BY T.CODIGOEMPRESA, "
                                                 "T.CODIGOFUNCCONTR, T.DATAINICIAL, T.SEQ"};
constexpr TnFatosClasse kFatosFuncSalarioDetalhe{.categoria = menu::kHistoricoSalario,
                                                 .caption = "Salários",
                                                 .ordem = 10,
                                                 .direito = TnDireitoClasse::EmprestadoDe,
                                                 .direitoDe = kClasseRetificacaoContrato,
                                                 .web = false,
                                                 .tabela = kFatosFuncSalario.tabela,
                                                 .sql = kFatosFuncSalario.sql};
constexpr TnFatosClasse kFatosConsultaFuncSalario = ConsultaDe(
    kFatosFuncSalario,
    {.categoria = menu::kConsultaHistoricoSalarioEstrutura,
     .caption = "Salário do Funcionário",
     .ordem = 12,
     .direito = TnDireitoClasse::NaoControlado,
     .web = false,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.DATAINICIAL, T.SEQ, T.DATAEFEITO, "
            "T.CODIGOESTRUTSAL, T.CODIGOTABSAL, T.CODIGOMOTIVO, T.TIPOSALARIO, T.VALORSAL, T.COMPLSAL, T.ANTECSAL, "
            "T.CODIGOSINDDISSIDIOEMP FROM FUNCSALARIO T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA "
            "AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.SEQ",
     .criarMenu = false});

constexpr int kTipoSalarioMensal = 1;
constexpr int kTipoSalarioComissao = 2;
constexpr int kTipoSalarioTarefa = 6;
constexpr int kTipoContaAnalitica = 2;


// The previous salary row's columns, by name.
struct TMapFuncSalario06 {
  TnField* TipoSalario = nullptr;
  TnField* ValorSal = nullptr;
  TnField* CodigoEstrutSal = nullptr;
  TnField* CodigoTabSal = nullptr;
  TnField* ComplSal = nullptr;
  TnField* AntecSal = nullptr;
  TnField* SalCarne = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPA(TMapFuncSalario06, TipoSalario), FW_CAMPO_MAPA(TMapFuncSalario06, ValorSal),
                      FW_CAMPO_MAPA(TMapFuncSalario06, CodigoEstrutSal), FW_CAMPO_MAPA(TMapFuncSalario06, CodigoTabSal),
                      FW_CAMPO_MAPA(TMapFuncSalario06, ComplSal), FW_CAMPO_MAPA(TMapFuncSalario06, AntecSal),
                      FW_CAMPO_MAPA(TMapFuncSalario06, SalCarne)};
  }
};

TnDecimal DecimalDe(const TnField* f) { return !f || f->EhNulo() ? TnDecimal() : f->ComoDecimal(); }
int InteiroDe(const TnField* f) { return !f || f->EhNulo() ? 0 : f->ComoInteger(); }

int EstruturaSalarialGlobal() {
  const std::string valor(ApararEspacos(PegarValorExternalVar("gCodigoEstrutSal")));
  try {
    return valor.empty() ? 0 : std::stoi(valor);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

std::string MensagemSalarioMenor(const TnDecimal& ultimo) {
  return "O salário informado é menor que o último salário do funcionário (" + ultimo.ParaTextoBR(2) +
         ").\nConfirma valor?";
}

// ---------------------------------------------------------------- configuration

void TnRuvDMFuncSalario::DataModuleCreate() {
  TnRuvDMCDSDataInicial::DataModuleCreate();
  CriarToolButton(ActionsDataSet(), "nActAjustarCodigoDissidioFuncSalario",
                  "Abrir Ajuste de Dissídio no Histórico de Salário",
                  {.shortCut = "Ctrl+E", .onExecute = [this](TnAction&) { AbrirAjusteDissidio(); }});
  // A teacher's salary row details its class values, once their class is
  // registered.
  if (nFindClass(kClasseFuncSalarioProfDetalhe))
    AddInfoDetalhe({.classe = kClasseFuncSalarioProfDetalhe,
                    .camposMestre = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;SEQ",
                    .camposDetalhe = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;SEQFUNCSALARIO",
                    .nome = "",
                    .titulo = "Detalhamento Professores"});
}

// The teacher page shows where the company calculates teachers, for a
// contract calculated as a teacher's.
bool TnRuvDMFuncSalario::DetalheVisivel(const TnInfoDetalhe& info) const {
  if (!IguaisSemCaixa(info.classe, kClasseFuncSalarioProfDetalhe)) return TnRuvDMCDSDataInicial::DetalheVisivel(info);
  const TnClientDataSet& ds = nClientDataSet();
  if (!TemContexto() || ds.IsEmpty() || ds.FieldByName("CODIGOEMPRESA").EhNulo() ||
      ds.FieldByName("CODIGOFUNCCONTR").EhNulo())
    return false;
  const int empresa = ds.FieldByName("CODIGOEMPRESA").ComoInteger();
  return EmpresaUtilizaCalculoProf(empresa) &&
         FormaCalculoFuncEhProfessor(empresa, ds.FieldByName("CODIGOFUNCCONTR").ComoInteger());
}

void TnRuvDMFuncSalario::AtualizarAcoesModulo() {
  TnRuvDMCDSDataInicial::AtualizarAcoesModulo();
  if (TnAction* acao = ActionsDataSet().FindAction("actnActAjustarCodigoDissidioFuncSalario"))
    acao->SetEnabled(!nClientDataSet().IsEmpty() && nClientDataSet().State() == TnDataSetState::dsBrowse);
}

// The adjustment writes salary rows: it opens only under its own right, with
// this row's company, contract and start date.
void TnRuvDMFuncSalario::AbrirAjusteDissidio() {
  if (!nFindClass(kClasseAjusteDissidio)) {
    nShowMessage(kMsgAjusteDissidioIndisponivel);
    return;
  }
  const TnAction* direito = MontarActionsDoContexto(Contexto()).FindAction(NomeActionDaClasse(kClasseAjusteDissidio));
  const TnVerificadorDireitos& verificador = VerificadorDireitos(Contexto());
  if (!direito || (verificador.podeExecutar && !verificador.podeExecutar(*direito)))
    throw std::runtime_error(kMsgAjusteDissidioSemDireito);
  TnInstanciasDM& instancias = InstanciasDM(Contexto());
  TnDM& dp = instancias.CriarDM(kClasseAjusteDissidio);
  try {
    if (auto* p = dynamic_cast<TnDMPowerParam*>(&dp)) {
      p->Param("pCodigoEmpresa").SetValor(Empresa());
      p->Param("pFuncs").SetValor(TnValor(Contrato().ComoString()));
      p->Param("pDataInicialEfeito").SetValor(TnValor(DataInicial()));
      p->Params().DisplayParamsLoad();
    }
    instancias.ShowForm(kClasseAjusteDissidio, "modal");
  } catch (...) {
    instancias.DestruirDM(&dp);
    throw;
  }
  instancias.DestruirDM(&dp);
  Refresh();
}

void TnRuvDMFuncSalario::DepoisConfigurar() {
  TnRuvDMCDSDataInicial::DepoisConfigurar();
  AplicarModoDetalhe(true);
  // The table code comes from the company's salary structure.
  EdEnabledField("CODIGOTABSAL", EstruturaSalarialGlobal() != 0);
  ConfigurarAutoFormato();
}

void TnRuvDMFuncSalario::ConfigurarAutoValor(TnField* campo) {
  TnRuvDMCDSDataInicial::ConfigurarAutoValor(campo);
  if (campo) return;
  GravarTipoAlteracaoeSocial();
  CarimbarAuditoria();
}

// Hourly rows carry six decimals in the complement and the advance.
void TnRuvDMFuncSalario::ConfigurarAutoFormato() {
  TnClientDataSet& ds = nClientDataSet();
  const bool hora = InteiroDe(ds.FindField("TIPOSALARIO")) == kTipoSalarioHora;
  for (const char* nome : {"ANTECSAL", "COMPLSAL"})
    if (TnField* f = ds.FindField(nome)) f->DisplayFormat = hora ? "#,##0.000000" : "#,##0.00";
}

void TnRuvDMFuncSalario::nClientDataSetAfterInsert() {
  TnRuvDMCDSDataInicial::nClientDataSetAfterInsert();
  ProporEstruturaSalarial();
  TnField& carne = nClientDataSet().FieldByName("SALCARNE");
  if (carne.EhNulo()) carne.DefinirValor(TnDecimal::DeUnidades(0, 2));
}

void TnRuvDMFuncSalario::nClientDataSetAfterEdit() {
  TnRuvDMCDSDataInicial::nClientDataSetAfterEdit();
  ProporEstruturaSalarial();
}

void TnRuvDMFuncSalario::ProporEstruturaSalarial() {
  if (Importacao()) return;
  const int estrutura = EstruturaSalarialGlobal();
  if (estrutura != 0) nClientDataSet().FieldByName("CODIGOESTRUTSAL").DefinirValor(static_cast<std::int16_t>(estrutura));
}

void TnRuvDMFuncSalario::nClientDataSetChange(TnField& campo) {
  TnRuvDMCDSDataInicial::nClientDataSetChange(campo);
  TnClientDataSet& ds = nClientDataSet();
  ProporDoSalarioAtual(campo);
  if (IguaisSemCaixa(campo.Nome(), "VALORSAL") && EstadoCampo("SALCARNE").enabled)
    ds.FieldByName("SALCARNE").DefinirValor(campo.Valor());
  else if (IguaisSemCaixa(campo.Nome(), "CODIGOTABSAL"))
    AplicarTabelaSalarial();
  else if (IguaisSemCaixa(campo.Nome(), "TIPOSALARIO"))
    ConfigurarAutoFormato();
}

void TnRuvDMFuncSalario::nClientDataSetDefIntExit(TnField& campo) {
  TnRuvDMCDSDataInicial::nClientDataSetDefIntExit(campo);
  if (IguaisSemCaixa(campo.Nome(), "COMPLSAL")) ConfigurarAutoFormato();
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOTABSAL") || ApararEspacos(campo.ComoString()).empty()) return;
  const TnValores tipo = EdFindValueDataSetLookup("CODIGOTABSAL", "TIPOCONTA");
  if (!tipo.empty() && (tipo[0].EhNulo() || tipo[0].ComoInteger() != kTipoContaAnalitica))
    throw EnField("CODIGOTABSAL", kMsgTabelaSalarialAnalitica);
}

// A new row starts from the contract's salary in force on its date: motive,
// kind, salary, complement and advance.
void TnRuvDMFuncSalario::ProporDoSalarioAtual(const TnField& campo) {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert || Importacao() ||
      !(IguaisSemCaixa(campo.Nome(), "CODIGOFUNCCONTR") || IguaisSemCaixa(campo.Nome(), "DATAINICIAL")))
    return;
  if (Empresa().EhNulo() || Contrato().EhNulo() || DataInicial().EhZero()) return;
  const auto atual = SalarioEmVigor(Empresa().ComoInteger(), Contrato().ComoInteger(), DataInicial());
  if (!atual) return;
  const char* campos[] = {"CODIGOMOTIVO", "TIPOSALARIO", "VALORSAL", "COMPLSAL", "ANTECSAL"};
  for (std::size_t i = 0; i < std::size(campos); ++i) ds.FieldByName(campos[i]).DefinirValor((*atual)[i]);
}

// The table's values in force on the row's date fill the salary.
void TnRuvDMFuncSalario::AplicarTabelaSalarial() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& tabela = ds.FieldByName("CODIGOTABSAL");
  if (!ds.EmEdicao() || !EstadoCampo("CODIGOTABSAL").enabled || ApararEspacos(tabela.ComoString()).empty()) return;
  TnUtilTabSalario leitor;
  const auto valores = leitor.BuscarValoresTabelaSalPer(InteiroDe(ds.FindField("CODIGOESTRUTSAL")),
                                                        std::string(ApararEspacos(tabela.ComoString())), DataInicial());
  if (!valores) return;
  ds.FieldByName("VALORSAL").DefinirValor(valores->valorSal);
  ds.FieldByName("COMPLSAL").DefinirValor(valores->complSal);
  ds.FieldByName("ANTECSAL").DefinirValor(valores->antecSal);
  if (valores->codigoMotivo > 0)
    ds.FieldByName("CODIGOMOTIVO").DefinirValor(static_cast<std::int16_t>(valores->codigoMotivo));
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncSalario::nClientDataSetBeforePost() {
  TnRuvDMCDSDataInicial::nClientDataSetBeforePost();
  ProporSequencia();
}

// A row typed without SEQ takes the next free number of its start date.
void TnRuvDMFuncSalario::ProporSequencia() {
  TnClientDataSet& ds = nClientDataSet();
  TnField& seq = ds.FieldByName("SEQ");
  if (!seq.EhNulo() || DataInicial().EhZero() || Empresa().EhNulo() || Contrato().EhNulo()) return;
  const TnValor maior = PegarValorCampo("FUNCSALARIO", "MAX(SEQ)",
                                        "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :D",
                                        {{"E", Empresa()}, {"C", Contrato()}, {"D", DataInicial()}});
  seq.DefinirValor(static_cast<std::int16_t>(maior.EhNulo() ? 1 : maior.ComoInteger() + 1));
}

void TnRuvDMFuncSalario::ValidarDado() {
  TnRuvDMCDSDataInicial::ValidarDado();
  TnClientDataSet& ds = nClientDataSet();
  if (!Importacao()) {
    ChecarTipoContratoDuracao();
    ConfirmarDataSuperiorOuSalarioMenor();
  }
  if (Empresa().EhNulo() || Empresa().ComoInteger() < 1) throw EnField("CODIGOEMPRESA", kMsgEmpresaInvalida);
  const TnValor estrutura =
      PegarValorCampo("CFGEMPRESARUV", "CODIGOESTRUTSAL", "CODIGOEMPRESA = :E", {{"E", Empresa()}});
  const bool estruturaDefinida = !estrutura.EhNulo() && estrutura.ComoInteger() > 0;
  if (estruturaDefinida && InteiroDe(ds.FindField("CODIGOESTRUTSAL")) < 1)
    throw EnField("CODIGOESTRUTSAL", kMsgEstruturaSalarialInvalida);
  if (!estruturaDefinida) ds.FieldByName("CODIGOESTRUTSAL").Clear();
  ChecarEmpresaEContrato();
  if (InteiroDe(ds.FindField("CODIGOMOTIVO")) < 1) throw EnField("CODIGOMOTIVO", kMsgMotivoInvalido);
  ChecarEstruturaETabela(estruturaDefinida);
  ChecarDataInicialAdmissao();
  if (InteiroDe(ds.FindField("TIPOSALARIO")) != kTipoSalarioHora) {
    TnField& antec = ds.FieldByName("ANTECSAL");
    if (!antec.EhNulo()) antec.DefinirValor(antec.ComoDecimal().Arredondar(2));
  }
  ChecarComissao();
  if (!Importacao()) CadeiaSalarial();
  ChecarDataEfeito();
  TnField& descricao = ds.FieldByName("DESCRSAL");
  if (!descricao.EhNulo()) {
    const std::string aparado(ApararEspacos(descricao.ComoString()));
    if (aparado != descricao.ComoString()) descricao.DefinirValor(aparado);
  }
}

// The newest row of the contract: a later one asks before a row is added
// before it; else a salary lower than the last one's asks (the newest row
// of the same start date is the row itself, or its twin, and is skipped).
void TnRuvDMFuncSalario::ConfirmarDataSuperiorOuSalarioMenor() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnData inicio = DataInicial();
  if (inicio.EhZero() || Empresa().EhNulo() || Contrato().EhNulo()) return;
  auto linhas = ExecutarSQL(
      "SELECT S.DATAINICIAL, S.VALORSAL FROM FUNCSALARIO S WHERE S.CODIGOFUNCCONTR = :C AND S.CODIGOEMPRESA = :E "
      "ORDER BY S.DATAINICIAL DESC, S.SEQ DESC",
      {{"C", Contrato()}, {"E", Empresa()}});
  if (linhas->IsEmpty()) return;
  linhas->First();
  const TnData maisNova = linhas->FieldByName("DATAINICIAL").ComoData();
  if (maisNova > inicio) {
    if (ds.State() == TnDataSetState::dsInsert) ConfirmarOuCancelar(kMsgHistoricoDataSuperior, true);
    return;
  }
  if (maisNova == inicio) linhas->Next();
  if (linhas->Eof()) return;
  const TnDecimal ultimo = linhas->FieldByName("VALORSAL").ComoDecimal();
  if (DecimalDe(ds.FindField("VALORSAL")) < ultimo) ConfirmarOuCancelar(MensagemSalarioMenor(ultimo), true);
}

void TnRuvDMFuncSalario::ChecarEstruturaETabela(bool estruturaDefinida) {
  TnField& tabela = nClientDataSet().FieldByName("CODIGOTABSAL");
  if (!estruturaDefinida) {
    tabela.Clear();
    return;
  }
  if (!ApararEspacos(tabela.ComoString()).empty()) return;
  // A row stored without a table (paid by value before the company took a
  // salary structure, or imported) keeps saving while its table is left as
  // it was; a new row, or one whose table is cleared, needs one.
  const bool guardadaSemTabela = nClientDataSet().State() == TnDataSetState::dsEdit &&
                                 ApararEspacos(tabela.OldValue().EhNulo() ? std::string() : tabela.OldValue().ComoString()).empty();
  if (!guardadaSemTabela) throw EnField("CODIGOTABSAL", kMsgTabelaSalarialNula);
}

void TnRuvDMFuncSalario::ChecarComissao() {
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroDe(ds.FindField("TIPOSALARIO")) == kTipoSalarioComissao && !DecimalDe(ds.FindField("VALORSAL")).EhZero())
    throw EnField("VALORSAL", kMsgSalarioComissao);
}

void TnRuvDMFuncSalario::CadeiaSalarial() {
  const bool semPergunta = HistoricoAnteriorIgual(kSQLFuncSalario06, {"CODIGOESTRUTSAL", "CODIGOTABSAL", "VALORSAL",
                                                                       "COMPLSAL", "ANTECSAL", "SALCARNE"});
  CalcularPercentualAumento();
  const int empresa = Empresa().ComoInteger(), contrato = Contrato().ComoInteger();
  const bool professorForaDoCalculo = EmpresaUtilizaCalculoProf(empresa) &&
                                      !FormaCalculoFuncEhProfessor(empresa, contrato) &&
                                      ContratoProfEstaAtivo(empresa, contrato, DataInicial());
  if (semPergunta && !professorForaDoCalculo) ConfirmarOuCancelar(kMsgHistoricoRepetido, true);
  ConfirmarIntermitente();
  ChecarAcordoReducaoSuspensao();
}

// From the previous row (the one in force the day before); an hourly row
// against a monthly one is compared through the schedule's monthly hours.
// Without a base (no previous row, a 0,00 commission, no schedule) the
// raise is 0.
void TnRuvDMFuncSalario::CalcularPercentualAumento() {
  TnClientDataSet& ds = nClientDataSet();
  TnDecimal novo = DecimalDe(ds.FindField("VALORSAL")), anterior;
  if (TnClientDataSet* previo = HistoricoAnterior(); previo && !previo->IsEmpty()) {
    const TMapFuncSalario06& mapa = PegarMapa<TMapFuncSalario06>(*previo);
    anterior = DecimalDe(mapa.ValorSal);
    const int tipoNovo = InteiroDe(ds.FindField("TIPOSALARIO")), tipoAnterior = InteiroDe(mapa.TipoSalario);
    if (tipoNovo != tipoAnterior && (tipoNovo == kTipoSalarioHora || tipoAnterior == kTipoSalarioHora) &&
        (tipoNovo == kTipoSalarioMensal || tipoAnterior == kTipoSalarioMensal)) {
      const TnValor minutos = PegarValorCampo(
          "FUNCESCALA FE JOIN ESCALA E ON E.CODIGOESCALA = FE.CODIGOESCALA", "E.CARGAHORMENSAL",
          "FE.CODIGOEMPRESA = :E AND FE.CODIGOFUNCCONTR = :C AND " +
              CondicaoVigente({.tabela = "FUNCESCALA",
                               .coluna = "DATAINICIAL",
                               .linha = "FE",
                               .chaves = ChavesContrato(":E", ":C"),
                               .data = ":D"}),
          {{"E", Empresa()}, {"C", Contrato()}, {"D", DataInicial()}});
      const TnDecimal horas =
          minutos.EhNulo() ? TnDecimal() : minutos.ComoDecimal().Dividir(TnDecimal(60), 6);
      if (tipoNovo == kTipoSalarioHora)
        novo = novo * horas;
      else
        anterior = anterior * horas;
    }
  }
  ds.FieldByName("PERCAUMENTO").DefinirValor(payroll::CalcularPercentualAumento(novo, anterior));
}

void TnRuvDMFuncSalario::ConfirmarIntermitente() {
  const TnValor categoria = PegarValorCampo("FUNCCONTRATO", "CATEGESOCIAL",
                                            "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                            {{"E", Empresa()}, {"C", Contrato()}});
  const int categ = categoria.EhNulo() ? 0 : categoria.ComoInteger();
  if (!ValidarTipoSalarioParaIntermitente(categ, InteiroDe(nClientDataSet().FindField("TIPOSALARIO"))))
    ConfirmarOuCancelar(kMsgIntermitenteHorario, true);
}

int TnRuvDMFuncSalario::TipoAlteracaoMotivo() const {
  const TnField* motivo = nClientDataSet().FindField("CODIGOMOTIVO");
  if (!motivo || motivo->EhNulo()) return 0;
  const TnValor tipo = PegarValorCampo("MOTIVO", "TIPOALTERACAO", "CODIGOMOTIVO = :M", {{"M", motivo->Valor()}});
  return tipo.EhNulo() ? 0 : tipo.ComoInteger();
}

void TnRuvDMFuncSalario::ChecarAcordoReducaoSuspensao() {
  const int tipo = TipoAlteracaoMotivo();
  const TnParametros chave{{"E", Empresa()}, {"C", Contrato()}};
  if (tipo == 5 || tipo == 6) {
    TnParametros p = chave;
    p.Adicionar("D", DataInicial());
    if (!PegarTemRegistro("REDUCAOCONTRATOTRABALHO", "CODIGOEMPRESA",
                          "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :D", p))
      throw std::runtime_error(kMsgSemAcordoMesmaData);
  } else if (tipo >= 7 && tipo <= 10) {
    const TnField& efeito = nClientDataSet().FieldByName("DATAEFEITO");
    TnParametros p = chave;
    p.Adicionar("D", efeito.EhNulo() ? TnValor() : efeito.Valor());
    if (efeito.EhNulo() ||
        !PegarTemRegistro("REDUCAOCONTRATOTRABALHO", "CODIGOEMPRESA",
                          "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL <= :D AND "
                          "(DATAFINAL IS NULL OR DATAFINAL >= :D) AND TIPOADESAO IN (1, 3)",
                          p))
      throw std::runtime_error(kMsgSemAcordoDataEfeito);
  }
}

void TnRuvDMFuncSalario::ChecarDataEfeito() {
  const TnField& efeito = nClientDataSet().FieldByName("DATAEFEITO");
  if (efeito.EhNulo()) {
    if (TipoAlteracaoExigeDataEfeito(TipoAlteracaoMotivo())) throw EnField("DATAEFEITO", kMsgDataEfeitoNula);
    return;
  }
  const TnData data = efeito.ComoData();
  if (data > DataInicial()) throw EnField("DATAEFEITO", kMsgDataEfeitoMaior);
  if (data < payroll::PegarDataAdmFunc(Empresa().ComoInteger(), Contrato().ComoInteger()))
    throw EnField("DATAEFEITO", kMsgDataEfeitoMenor);
}

// ---------------------------------------------------------------- teacher class values

// A new teacher salary row may start from the class values of the earlier
// rows: asked once the row is posted, copied inside the save once the row
// itself is written, so that a failed save leaves no class values behind.
void TnRuvDMFuncSalario::nClientDataSetAfterPost() {
  TnRuvDMCDSDataInicial::nClientDataSetAfterPost();
  PerguntarImportacaoProf();
}

void TnRuvDMFuncSalario::PerguntarImportacaoProf() {
  importarProf_.reset();
  const TnClientDataSet& ds = nClientDataSet();
  if (Empresa().EhNulo() || Contrato().EhNulo() || DataInicial().EhZero() || ds.FieldByName("SEQ").EhNulo()) return;
  const TnImportacaoProf linha{.empresa = Empresa().ComoInteger(),
                               .contrato = Contrato().ComoInteger(),
                               .seq = ds.FieldByName("SEQ").ComoInteger(),
                               .data = DataInicial()};
  if (!EmpresaUtilizaCalculoProf(linha.empresa) ||
      PegarTemRegistro("FUNCSALARIOPROF", "CODIGOEMPRESA",
                       "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :D AND SEQFUNCSALARIO = :S",
                       {{"E", linha.empresa}, {"C", linha.contrato}, {"D", linha.data}, {"S", linha.seq}}) ||
      !FormaCalculoFuncEhProfessor(linha.empresa, linha.contrato))
    return;
  if (nMessageDlg(kMsgImportarSalarioProf, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0) importarProf_ = linha;
}

void TnRuvDMFuncSalario::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnRuvDMCDSDataInicial::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (!importarProf_ || kind == TnUpdateKind::ukDelete) return;
  const TnImportacaoProf& linha = *importarProf_;
  if (PegarValorDelta(delta, "CODIGOEMPRESA").ComoInteger() != linha.empresa ||
      PegarValorDelta(delta, "CODIGOFUNCCONTR").ComoInteger() != linha.contrato ||
      PegarValorDelta(delta, "DATAINICIAL").ComoData() != linha.data ||
      PegarValorDelta(delta, "SEQ").ComoInteger() != linha.seq)
    return;
  ImportarFuncSalarioProf(Contexto().Conexao(), linha.empresa, linha.contrato, linha.data, linha.seq,
                          PegarCodigoUsuario());
}

void TnRuvDMFuncSalario::nClientDataSetAfterApplyUpdates() {
  TnRuvDMCDSDataInicial::nClientDataSetAfterApplyUpdates();
  importarProf_.reset();
}

void TnRuvDMFuncSalario::nClientDataSetAfterCancel() {
  TnRuvDMCDSDataInicial::nClientDataSetAfterCancel();
  importarProf_.reset();
}

// ---------------------------------------------------------------- deletion

void TnRuvDMFuncSalario::nClientDataSetBeforeDelete() {
  TnRuvDMCDSDataInicial::nClientDataSetBeforeDelete();
  ChecarExclusaoDataAdmissao();
  ChecarPeriodosCalculo(kSQLFuncPerCalculo05);
  AvisarEventoExclusao();
}

void TnRuvDCFuncSalario::nClientDataSetBeforeDelete() {
  TnRuvDCCDSDataInicial::nClientDataSetBeforeDelete();
  ChecarPeriodosCalculo(kSQLFuncPerCalculo05);
}

// ---------------------------------------------------------------- published

bool BuscarProfCloudAjax(int codigoEmpresa, int codigoFuncContr, TnData data) {
  return codigoEmpresa == PegarEmpresaAtiva() && EmpresaUtilizaCalculoProf(codigoEmpresa) &&
         FormaCalculoFuncEhProfessor(codigoEmpresa, codigoFuncContr) &&
         ContratoProfEstaAtivo(codigoEmpresa, codigoFuncContr, data);
}

std::string TnRuvDMFuncSalario::PegarJsonConfigExtra() const {
  return json{{"gCodigoEstrutSal", EstruturaSalarialGlobal()}}.dump();
}

namespace {

void AoIniciarFuncSalario() {
  RegistrarFuncoesHistoricoFolha();
  PublicarMetodosHistorico(kClasseFuncSalario, [](TnDM& dm) { return dynamic_cast<TnRuvDMFuncSalario&>(dm).PegarJsonConfigExtra(); });
  RegistrarMetodoCloud(kClasseFuncSalario, "BuscarProfCloudAjax", fw::TnEfeitoMetodo::Le, [](TnDM&, std::string_view a) {
    const json args = a.empty() ? json::object() : json::parse(a);
    auto texto = [&](const char* nome) {
      const auto it = args.find(nome);
      return it == args.end() || it->is_null() ? std::string() : it->is_string() ? it->get<std::string>() : it->dump();
    };
    const auto data = TnData::Ler(texto("DATA"));
    return json(BuscarProfCloudAjax(TnValor(texto("CODIGOEMPRESA")).ComoInteger(),
                                    TnValor(texto("CODIGOFUNCCONTR")).ComoInteger(), data ? *data : TnData::Hoje()))
        .dump();
  });
}

void AoFinalizarFuncSalario() {
  DesregistrarMetodoCloud(kClasseFuncSalario, "BuscarProfCloudAjax");
  RemoverMetodosHistorico(kClasseFuncSalario);
}

}  // namespace

}  // namespace corvane

namespace nRuvDMFuncSalario_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLFuncSalario06, corvane::kTextoFuncSalario06.c_str()},
                                             {corvane::kSQLFuncSalario07, corvane::kTextoFuncSalario07.c_str()},
                                             {corvane::kSQLFuncPerCalculo05, corvane::kTextoFuncPerCalculo05}},
                                    .aoIniciar = corvane::AoIniciarFuncSalario,
                                    .aoFinalizar = corvane::AoFinalizarFuncSalario},
                                   fw::Classe<corvane::TnRuvDMFuncSalario>(corvane::kFatosFuncSalario),
                                   fw::Classe<corvane::TnRuvDMFuncSalarioDetalhe>(corvane::kFatosFuncSalarioDetalhe),
                                   fw::Classe<corvane::TnRuvDCFuncSalario>(corvane::kFatosConsultaFuncSalario));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncSalario_U
