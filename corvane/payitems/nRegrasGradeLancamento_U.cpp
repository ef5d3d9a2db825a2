#include "nRegrasGradeLancamento_U.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>

#include "corvane/frame/nSingleton_U.h"
#include "nRuvOEventosFixoVariavel_U.h"
#include "nRuvValidacoesEventos_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nControleUsuario_U.h"
#include "platform/payroll/rules/nRegrasComplementar_U.h"
#include "platform/payroll/rules/nIncidenciasESocial_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"
#include "platform/payroll/rules/nRegrasEventoVariavel_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/rules/nRegrasHistorico_U.h"
#include "platform/payroll/rules/nRegrasLancamento_U.h"
#include "platform/payroll/rules/nRuvUtilEventoCodBenef_U.h"
#include "platform/payroll/rules/nRuvUtilPrevidenciaComplementar_U.h"
#include "platform/payroll/rules/nRuvUtilRubricaESocial_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace payroll;

namespace {

constexpr int kTipoCentroCustoSintetico = 1;
constexpr int kStatusContratoProfBaixado = 2;
constexpr int kProcedPrevidenciaPrivada = 69;

bool Contem(std::initializer_list<int> lista, int v) { return std::find(lista.begin(), lista.end(), v) != lista.end(); }

bool Ligado(std::string_view nome) { return ApararEspacos(PegarValorExternalVar(nome)) == "1"; }

}  // namespace

std::string MensagemEventoInterno() {
  char texto[160];
  std::snprintf(texto, sizeof texto, kMsgEventoInterno, payroll::kPrimeiroEventoSistema);
  return texto;
}

TnChavesRateio TnChavesRateio::Ler() {
  return {Ligado("gUtilRateio"), Ligado("gRateioGerencial"), Ligado("gUtilCalcProf"), Ligado("gHoraNormalCritRat")};
}

TnData DataPublicada(std::string_view nome) {
  const std::optional<TnData> d = TnData::LerBR(ApararEspacos(PegarValorExternalVar(nome)));
  return d ? *d : TnData();
}

int InteiroPublicado(std::string_view nome) {
  const std::string texto(ApararEspacos(PegarValorExternalVar(nome)));
  try {
    return texto.empty() ? 0 : std::stoi(texto);
  } catch (const std::exception&) {
    return 0;
  }
}

void RotularColunasConsulta(TnDMClientDataSet& consulta, const TnField* campo) {
  for (const auto& [nome, rotulo] : {std::pair{"NOMEFUNC", "Nome"}, std::pair{"DESCREVENTO", "Descrição"},
                                     std::pair{"INSCRFEDERAL", "CNPJ/CNO"}})
    if (TnField* f = consulta.nClientDataSet().FindField(nome); f && (!campo || campo == f)) f->DisplayLabel = rotulo;
}

// ---------------------------------------------------------------- life cycle

void TnRegrasGradeLancamento::AoCriar(std::string_view relatorio) {
  TnSingleton<TnRuvUtilEventoCodBenef>::GetInstance()->CarregarEventos();
  CriarAcaoImprimir(dm_, relatorio);
}

void TnRegrasGradeLancamento::AoDestruir() {
  LiberarCursores();
  TnSingleton<TnRuvUtilEventoCodBenef>::ReleaseInstance();
}

// ---------------------------------------------------------------- the row

// A column the table lacks reads as 0: a company-level row has contract 0.
int TnRegrasGradeLancamento::Inteiro(std::string_view campo) const {
  const TnField* f = dm_.nClientDataSet().FindField(campo);
  return !f || f->EhNulo() ? 0 : f->ComoInteger();
}

int TnRegrasGradeLancamento::CodigoProced() const {
  const TnValor v = PegarValorCampo("EVENTO", "CODIGOPROCED", "CODIGOEVENTO = :E", {{"E", Inteiro("CODIGOEVENTO")}});
  return v.EhNulo() ? -1 : v.ComoInteger();
}

std::string TnRegrasGradeLancamento::CodigoEstrutura() const {
  const TnValor v = PegarValorCampo("EVENTO", "CODIGOESTRUT", "CODIGOEVENTO = :E", {{"E", Inteiro("CODIGOEVENTO")}});
  return v.EhNulo() ? std::string() : std::string(ApararEspacos(v.ComoString()));
}

int TnRegrasGradeLancamento::TipoReferencia() const {
  const TnValor v = PegarValorCampo("EVENTO", "REFEREVENTO", "CODIGOEVENTO = :E", {{"E", Inteiro("CODIGOEVENTO")}});
  return v.EhNulo() ? 0 : v.ComoInteger();
}

// ---------------------------------------------------------------- field states

void TnRegrasGradeLancamento::ConfigurarCampo(const TnField* campo, bool eventoFixo) {
  MostrarColunasDoRateio(campo);
  if (!campo && EhCloud()) ConfigurarExpressoesCloud(eventoFixo);
  const bool doEvento = campo && IguaisSemCaixa(campo->Nome(), "CODIGOEVENTO");
  if (!campo || doEvento || IguaisSemCaixa(campo->Nome(), "CODIGOFUNCCONTR")) {
    // A change of the contract opens both fields until the item is confirmed.
    ConfigurarEntradaDoEvento(!campo || doEvento, eventoFixo);
    ProporRateio(DataPublicada("gDataIniCalc"), DataPublicada("gDataFinCalc"));
  }
}

void TnRegrasGradeLancamento::ConfigurarValorCentroCusto() {
  TnFieldDefinicao& centro = dm_.GetDefinicao("CODIGOCENTROCUSTO");
  if (dm_.HttpExe())
    centro.SetForcarValor(true);
  else
    centro.SetExpressao(TnSlotExpressao::Valor, "");
}

// After the field's definition is applied again, which would show them.
void TnRegrasGradeLancamento::MostrarColunasDoRateio(const TnField* campo) {
  for (const auto& [nome, visivel] : {std::pair{"CODIGOCENTROCUSTO", chaves_.rateioGerencial},
                                      std::pair{"CODIGOOUTEMP", chaves_.utilRateio},
                                      std::pair{"CODIGOPROFTIPOAULA", chaves_.utilCalcProf}})
    if (!campo || IguaisSemCaixa(campo->Nome(), nome)) dm_.EdVisibleField(nome, visivel);
}

void TnRegrasGradeLancamento::ConfigurarExpressoesCloud(bool eventoFixo) {
  auto opcao = TnRuvOEventosFixoVariavel::New(dm_);
  if (eventoFixo) opcao->EhEventoFixo();
  opcao->SetExpressoesReferEvento().SetExpressoesValorEvento();
  dm_.GetDefinicao("SEQ").SetExpressao(TnSlotExpressao::Enabled, "false");
  dm_.GetDefinicao("CODIGOFUNCCONTR").SetLinkLookupResultField("NOMEFUNC");
  TnFieldDefinicao& benef = dm_.GetDefinicao("CODIGOBENEF");
  benef.SetExpressao(TnSlotExpressao::Visible, "EXTERNO(\"EVENTOCODIGOBENEFI\",[CODIGOEVENTO])");
  benef.SetExpressao(TnSlotExpressao::Enabled, "EXTERNO(\"EVENTOCODIGOBENEFI\",[CODIGOEVENTO])");
  benef.SetReadOnly(false);
  dm_.GetDefinicao("CODIGOCENTROCUSTO")
      .SetExpressao(TnSlotExpressao::Visible, "EXTERNO(\"UTILIZRATEIOGERENCIAL\",[CODIGOEVENTO])");
  dm_.GetDefinicao("CODIGOOUTEMP").SetExpressao(TnSlotExpressao::Visible, "EXTERNO(\"UTILRATEIO\",[CODIGOEVENTO])");
  dm_.GetDefinicao("CODIGOPROFTIPOAULA")
      .SetExpressao(TnSlotExpressao::Visible, "EXTERNO(\"UTILCALCPROF\",[CODIGOEVENTO])");
}

void TnRegrasGradeLancamento::ConfigurarEntradaDoEvento(bool decidir, bool eventoFixo) {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  if (!ds.Active() || (ds.State() != TnDataSetState::dsInsert && ds.IsEmpty())) return;
  auto opcao = TnRuvOEventosFixoVariavel::New(dm_);
  if (eventoFixo) opcao->EhEventoFixo();
  opcao->ConfigurarCampo(decidir).Verificar();
  dm_.EdEnabledField("REFEREVENTO", opcao->ReferenciaAtivo());
  dm_.EdEnabledField("VALOREVENTO", opcao->ValorAtivo());
  // A company-level table has no beneficiary.
  if (opcao->ControlarCampoCodigoBenificiario() && ds.FindField("CODIGOBENEF") &&
      !ds.FieldByName("CODIGOEVENTO").EhNulo())
    dm_.EdEnabledField("CODIGOBENEF", TnSingleton<TnRuvUtilEventoCodBenef>::GetInstance()->HabilitarEnabledCodigoBenef(
                                          ds.FieldByName("CODIGOEVENTO").Valor()));
}

void TnRegrasGradeLancamento::ProporRateio(TnData inicio, TnData fim) {
  if (dm_.nClientDataSet().State() != TnDataSetState::dsInsert) return;
  const int contrato = Inteiro("CODIGOFUNCCONTR");
  if (contrato != 0) CopiarRateio(contrato, inicio, fim, chaves_.AlgumRateio(), chaves_.utilCalcProf);
}

void TnRegrasGradeLancamento::ProporRateioDaEmpresa(TnData inicio, TnData fim) {
  CopiarRateio(0, inicio, fim, chaves_.utilRateio || chaves_.rateioGerencial, false);
}

void TnRegrasGradeLancamento::CopiarRateio(int contrato, TnData inicio, TnData fim, bool algumRateio, bool tipoAula) {
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert || !chaves_.horaNormalCritRat || !algumRateio) return;
  if (Inteiro("CODIGOEVENTO") == 0 || CodigoProced() != payroll::kProcSalario) return;
  const TnValor empresa = ds.FieldByName("CODIGOEMPRESA").Valor();
  TnClientDataSet* origem = nullptr;
  if (AbrirOuRefrescarSQLNomeado(cursorRateio_, "FuncRateio04",
                                 {{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}}))
    origem = cursorRateio_.get();
  else if (AbrirOuRefrescarSQLNomeado(cursorOutraEmp_, "FuncOutraEmp04",
                                      {{"CODIGOEMPRESA", empresa},
                                       {"CODIGOFUNCCONTR", contrato},
                                       {"DATAINICIAL", inicio},
                                       {"DATAFINAL", fim}}))
    origem = cursorOutraEmp_.get();
  if (!origem) return;
  origem->First();
  if (chaves_.utilRateio) ds.FieldByName("CODIGOOUTEMP").DefinirValor(origem->FieldByName("CODIGOOUTEMP").Valor());
  if (chaves_.rateioGerencial)
    ds.FieldByName("CODIGOCENTROCUSTO").DefinirValor(origem->FieldByName("CODIGOCENTROCUSTO").Valor());
  if (tipoAula) ds.FieldByName("CODIGOPROFTIPOAULA").DefinirValor(origem->FieldByName("CODIGOPROFTIPOAULA").Valor());
}

void TnRegrasGradeLancamento::LiberarCursores() {
  if (cursorRateio_) DestruirSQL(cursorRateio_);
  if (cursorOutraEmp_) DestruirSQL(cursorOutraEmp_);
}

void TnRegrasGradeLancamento::ConfigurarOrigemDado(TnField* campo) {
  if (campo && !IguaisSemCaixa(campo->Nome(), "ORIGEMDADO")) return;
  TnField& origem = dm_.nClientDataSet().FieldByName("ORIGEMDADO");
  const std::int16_t valor = dm_.Importacao() ? 3 : 2;
  if (!dm_.Importacao() && !origem.EhNulo()) return;
  // Read only for the person, not for the module that stamps it.
  const bool somenteLeitura = origem.ReadOnly;
  origem.ReadOnly = false;
  try {
    origem.DefinirValor(valor);
  } catch (...) {
    origem.ReadOnly = somenteLeitura;
    throw;
  }
  origem.ReadOnly = somenteLeitura;
}

void TnRegrasGradeLancamento::AbrirEntradaNova() {
  dm_.EdEnabledField("REFEREVENTO", true);
  dm_.EdEnabledField("VALOREVENTO", true);
  TnClientDataSet& ds = dm_.nClientDataSet();
  for (const char* c : {"REFEREVENTO", "VALOREVENTO"})
    if (ds.FieldByName(c).EhNulo()) ds.FieldByName(c).DefinirValor(TnDecimal());
}

void TnRegrasGradeLancamento::ZerarEntradasVazias() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  for (const char* c : {"REFEREVENTO", "VALOREVENTO"}) {
    TnField& f = ds.FieldByName(c);
    if (!f.EhNulo()) continue;
    const bool habilitado = dm_.EstadoCampo(c).enabled;
    dm_.EdEnabledField(c, true);
    try {
      f.DefinirValor(TnDecimal());
    } catch (...) {
      dm_.EdEnabledField(c, habilitado);
      throw;
    }
    dm_.EdEnabledField(c, habilitado);
  }
}

void TnRegrasGradeLancamento::FiltrarEventosDaEmpresa(std::string& filtro) const {
  const std::string daEmpresa = TnEventoEmpresa(dm_.CodigoEmpresaDM()).PegarFiltro(filtro);
  filtro = ApararEspacos(daEmpresa).empty() ? std::string("CODIGOEVENTO < 5000")
                                             : "(" + daEmpresa + ") and CODIGOEVENTO < 5000";
}

void TnRegrasGradeLancamento::FiltrarLookup(const TnField& campo, std::string& filtro) const {
  if (IguaisSemCaixa(campo.Nome(), "CODIGOOUTEMP"))
    filtro = ApararEspacos(filtro).empty() ? std::string(" TIPOOUTEMP <> 1") : filtro + " and  TIPOOUTEMP <> 1";
  else if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO"))
    FiltrarEventosDaEmpresa(filtro);
}

void TnRegrasGradeLancamento::ProporCentroCustoPadrao(const TnField& campo) {
  payroll::ProporCentroCustoPadrao(dm_.nClientDataSet(), campo);
}

std::string TnRegrasGradeLancamento::CorDaLinha(int linha) const {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const TnField* contrato = ds.FindField("CODIGOFUNCCONTR");
  const TnField* empresa = ds.FindField("CODIGOEMPRESA");
  if (!contrato || !empresa || linha < 0 || linha >= ds.RecordCount()) return {};
  const TnValor demissao =
      PegarValorCampo("FUNCCONTRATO", "DATADEM", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                      {{"E", ds.Valor(linha, empresa->Indice())}, {"C", ds.Valor(linha, contrato->Indice())}});
  return demissao.EhNulo() ? std::string() : std::string("red");
}

// ---------------------------------------------------------------- checks

void TnRegrasGradeLancamento::ZerarCampoInativo(bool eventoFixo) {
  TnClientDataSet& ds = dm_.nClientDataSet();
  auto opcao = TnRuvOEventosFixoVariavel::New(dm_);
  if (eventoFixo) opcao->EhEventoFixo();
  opcao->Verificar();
  for (const auto& [campo, ativo] : {std::pair{"REFEREVENTO", opcao->ReferenciaAtivo()},
                                     std::pair{"VALOREVENTO", opcao->ValorAtivo()}}) {
    TnField& f = ds.FieldByName(campo);
    if (!ativo || f.EhNulo())
      if (f.EhNulo() || !f.ComoDecimal().EhZero()) f.DefinirValor(TnDecimal());
  }
}

void TnRegrasGradeLancamento::ChecarEventoInterno() {
  TnField& evento = dm_.nClientDataSet().FieldByName("CODIGOEVENTO");
  if (dm_.Importacao() || evento.EhNulo() || !payroll::EhEventoSistema(evento.ComoInteger())) return;
  evento.Clear();
  throw EnField("CODIGOEVENTO", MensagemEventoInterno());
}

void TnRegrasGradeLancamento::ChecarAcaoUsuario() const {
  TnDMControleUsuario::ValidarAcaoUsuarioRuv(dm_.Contexto().Conexao(), Inteiro("CODIGOEMPRESA"), 0,
                                             DataPublicada("gDataIniCalc"), DataPublicada("gDataFinCalc"));
}

// Empty cost centre, other company or class type match any stored value.
void TnRegrasGradeLancamento::ChecarDuplicidade(std::string_view tabela, std::string condicao, TnParametros p) {
  for (const char* campo : {"CODIGOCENTROCUSTO", "CODIGOOUTEMP", "CODIGOPROFTIPOAULA"}) {
    const TnField& f = dm_.nClientDataSet().FieldByName(campo);
    if (f.EhNulo() || f.ComoInt64() == 0) continue;
    condicao += std::string(" AND ") + campo + " = :" + campo;
    p.Adicionar(campo, f.Valor());
  }
  if (!PegarTemRegistro(tabela, "CODIGOEVENTO", condicao, p)) return;
  if (nMessageDlg(kPerguntaLancamentoIgual, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0)
    throw std::runtime_error(kMsgInclusaoCancelada);
}

void TnRegrasGradeLancamento::ChecarRateadoValorZero() {
  // The procedures whose apportioned entries need a value.
  if (!Contem({3, 16, 20, 93, 97, 98}, CodigoProced())) return;
  const TnClientDataSet& ds = dm_.nClientDataSet();
  if (Inteiro("CODIGOOUTEMP") == 0 && ds.FieldByName("CODIGOCENTROCUSTO").ComoInt64() == 0) return;
  if (ds.FieldByName("VALOREVENTO").ComoDecimal().EhZero()) throw EnField("VALOREVENTO", kMsgRateadoValorZero);
}

void TnRegrasGradeLancamento::ChecarPensao() {
  TValidacoesEventos v;
  if (!v.ValidarProcedimentoPensaoAlimenticia(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOEVENTO"), Inteiro("CODIGOBENEF")))
    throw EnField("CODIGOBENEF", v.MensagemBeneficiarioObrigatorio());
}

void TnRegrasGradeLancamento::ChecarCentroCustoAnalitico() {
  const std::int64_t centro = dm_.nClientDataSet().FieldByName("CODIGOCENTROCUSTO").ComoInt64();
  if (centro == 0 || !chaves_.rateioGerencial) return;
  const TnValor tipo = PegarValorCampo("CENTROCUSTO", "TIPOCENTROCUSTO", "CODIGOEMPRESA = :E AND CODIGOCENTROCUSTO = :C",
                                       {{"E", Inteiro("CODIGOEMPRESA")}, {"C", centro}});
  if (tipo.EhNulo() || tipo.ComoInteger() == kTipoCentroCustoSintetico)
    throw EnField("CODIGOCENTROCUSTO", kMsgCentroCustoAnalitico);
}

void TnRegrasGradeLancamento::ChecarCentroCustoEOutraEmpresa() {
  const bool temOutra = Inteiro("CODIGOOUTEMP") != 0;
  const bool temCentro = dm_.nClientDataSet().FieldByName("CODIGOCENTROCUSTO").ComoInt64() != 0;
  if (chaves_.utilRateio && chaves_.rateioGerencial && temOutra != temCentro)
    throw EnField("CODIGOOUTEMP", kMsgCentroCustoEOutraEmpresa);
}

void TnRegrasGradeLancamento::ChecarTipoAulaObrigatorio(TnData data) {
  const int empresa = Inteiro("CODIGOEMPRESA");
  const int contrato = Inteiro("CODIGOFUNCCONTR");
  if (chaves_.utilCalcProf && Inteiro("CODIGOPROFTIPOAULA") == 0 && FormaCalculoFuncEhProfessor(empresa, contrato) &&
      ContratoProfEstaAtivo(empresa, contrato, data))
    throw EnField("CODIGOPROFTIPOAULA", kMsgTipoAulaObrigatorio);
}

TnValor TnRegrasGradeLancamento::ChecarContratoTipoAula() {
  const int tipoAula = Inteiro("CODIGOPROFTIPOAULA");
  if (tipoAula == 0) return {};
  const TnCondicaoSQL filtro = MontarFiltroFuncContrProf(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"), tipoAula);
  const TnValor status = PegarValorCampo("FUNCCONTRATOPROF", "STATUS", filtro.texto, filtro.parametros);
  if (status.EhNulo()) throw EnField("CODIGOPROFTIPOAULA", kMsgSemContratoTipoAula);
  return status;
}

void TnRegrasGradeLancamento::ChecarContratoBaixado() {
  const TnValor status = ChecarContratoTipoAula();
  if (status.EhNulo() || status.ComoInteger() != kStatusContratoProfBaixado) return;
  const std::string estrutura = CodigoEstrutura();
  const int grupo = estrutura.size() >= 2 && std::isdigit(static_cast<unsigned char>(estrutura[0])) &&
                            std::isdigit(static_cast<unsigned char>(estrutura[1]))
                        ? std::stoi(estrutura.substr(0, 2))
                        : 0;
  if (grupo < 2 || grupo > 6) throw EnField("CODIGOEVENTO", kMsgContratoBaixadoEstruturas);
}

void TnRegrasGradeLancamento::ChecarPlanoPrevidenciaPrivada() {
  if (CodigoProced() != kProcedPrevidenciaPrivada) return;
  if (!PegarTemRegistro("FUNCPREVPRIVADA", "CODIGOPREVPRIVADA", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                        {{"E", Inteiro("CODIGOEMPRESA")}, {"C", Inteiro("CODIGOFUNCCONTR")}}))
    throw EnField("CODIGOFUNCCONTR", kMsgSemPrevidenciaPrivada);
}

void TnRegrasGradeLancamento::ChecarEstruturaVariavel(int codigoPerCalculo) {
  const std::string e = CodigoEstrutura();
  if (e == "97.10.05" || e == "97.10.10" || e == "97.10.15" || e == "97.10.20")
    throw EnField("CODIGOEVENTO", kMsgPrevidenciaNaRotinaPropria);
  if ((e == "97.05.03" || e == "97.05.04") &&
      !ExisteCreditoTrabalhadorFuncContrato(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"), codigoPerCalculo))
    throw EnField("CODIGOEVENTO", kMsgEmprestimoCredito);
}

TnData CompetenciaDoPeriodo(int codigoEmpresa, int codigoPerCalculo) {
  const TnValor compet = PegarValorCampo("PERIODOCALCULO", "COMPET", "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                                         {{"E", codigoEmpresa}, {"P", codigoPerCalculo}});
  return compet.EhNulo() ? TnData() : compet.ComoData();
}

void TnRegrasGradeLancamento::ChecarRubricaESocialNaCompetencia(TnData competencia) {
  TnRuvUtilRubricaESocial(TnRuvTabConsultaRubrica::Evento, Inteiro("CODIGOEVENTO"), competencia, true,
                          TnRuvTipoValidaRubrica::Lancamento)
      .ExecutarValidacaoVigenciaESocial("Competência do Período");
}

void TnRegrasGradeLancamento::ChecarRubricaESocialNoPeriodo(int codigoPerCalculo) {
  TnRuvUtilRubricaESocial(TnRuvTabConsultaRubrica::Evento, Inteiro("CODIGOEVENTO"),
                          CompetenciaDoPeriodo(Inteiro("CODIGOEMPRESA"), codigoPerCalculo), true,
                          TnRuvTipoValidaRubrica::Lancamento)
      .ExecutarValidacaoVigenciaESocial(kRotuloPeriodoCalculo);
}

void TnRegrasGradeLancamento::ChecarPrevidenciaNaCompetencia(TnData competencia) {
  TnRuvUtilPrevidenciaComplementar()
      .CodigoEmpresa(Inteiro("CODIGOEMPRESA"))
      .CodigoFuncContr(Inteiro("CODIGOFUNCCONTR"))
      .CompetenciaInicial(competencia)
      .CompetenciaFinal(competencia)
      .Evento(Inteiro("CODIGOEVENTO"))
      .Modo(kModoPrevLancamentos)
      .ValidarCadastroEvento();
}

void TnRegrasGradeLancamento::ArredondarReferencia() {
  if (!PodeArredondarFracao(CodigoEstrutura(), TipoReferencia())) return;
  TnField& referencia = dm_.nClientDataSet().FieldByName("REFEREVENTO");
  referencia.DefinirValor(ArredondarFracaoAvisar(referencia.ComoDecimal(), !dm_.Importacao()));
}

// Every face: the limit is the law's, whoever types the entry. An edited row
// adds only what it changes (its old hours are among those entered).
bool TnRegrasGradeLancamento::HoraExtraDentroDoLimite(int codigoPerCalculo) {
  const TnField& referencia = dm_.nClientDataSet().FieldByName("REFEREVENTO");
  TnDecimal horas = referencia.ComoDecimal();
  if (dm_.nClientDataSet().State() == TnDataSetState::dsEdit) {
    const TnValor antes = referencia.OldValue();
    if (!antes.EhNulo()) horas = horas - antes.ComoDecimal();
  }
  return ValidarEventoHoraExtra(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"), Inteiro("CODIGOEVENTO"),
                                codigoPerCalculo, horas);
}

void TnRegrasGradeLancamento::ChecarEventoInativo() {
  if (payroll::EhEventoInativo(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOEVENTO")))
    throw EnField("CODIGOEVENTO", payroll::kMensagemEventoInativo);
}

void TnRegrasGradeLancamento::ChecarLimiteInclusao() {
  const TnRuvUtilEventoLimitaInsert limite(Inteiro("CODIGOEVENTO"));
  if (limite.VerificarEhPossivelInsertEvento()) throw EnField("CODIGOEVENTO", limite.Mensagem());
}

void TnRegrasGradeLancamento::ChecarIncidenciaIRRF(TnData data) {
  const TnValor incidencia =
      PegarValorCampo("EVENTO", "INCIDESOCIALIRRF", "CODIGOEVENTO = :E", {{"E", Inteiro("CODIGOEVENTO")}});
  if (incidencia.EhNulo()) return;
  const std::string texto(ApararEspacos(incidencia.ComoString()));
  if (texto.empty() || !std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; })) return;
  payroll::TnRuvUtilIncidenciaIRRF irrf;
  if (!irrf.ValidarPorCodigoIncidencia(std::stoi(texto), data)) throw EnField("CODIGOEVENTO", irrf.Mensagem());
}

void TnRegrasGradeLancamento::ChecarCentroCustoPadrao() {
  const std::int64_t padrao = BuscarCentroCustoPadrao(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOOUTEMP"));
  if (padrao != 0 && padrao != dm_.nClientDataSet().FieldByName("CODIGOCENTROCUSTO").ComoInt64())
    throw EnField("CODIGOOUTEMP", kMsgCentroCustoPadrao);
}

}  // namespace corvane

namespace corvane {

// ---------------------------------------------------------------- the complementary option

namespace {
bool Positivo(const TnField& f) { return !f.EhNulo() && f.ComoDecimal().Sinal() > 0; }
}  // namespace

bool TnRegrasGradeLancamento::ChecarOpcaoZerarDiferenca() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const TnField& buscar = ds.FieldByName("BUSCARULTVALORCALC");
  if (buscar.EhNulo() || ApararEspacos(buscar.ComoString()) != "1") return false;
  if (Positivo(ds.FieldByName("REFEREVENTO"))) throw EnField("REFEREVENTO", kMsgZerarReferencia);
  if (Positivo(ds.FieldByName("VALOREVENTO"))) throw EnField("VALOREVENTO", kMsgZerarValor);
  return true;
}

void TnRegrasGradeLancamento::ConfirmarIncluirOuAlterarComRateio() {
  if (nMessageDlg(kPerguntaIncluirOuAlterarRateio, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) Abort();
}

void TnRegrasGradeLancamento::ChecarNaoMenorQueOriginal(int tipoReferencia, const TnDecimal& referencia,
                                                       const TnDecimal& valor) {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  if (EventosVariaveisEhCampoAhValidarPorReferencia(tipoReferencia, "REFEREVENTO") &&
      ds.FieldByName("REFEREVENTO").ComoDecimal() < referencia)
    throw EnField("REFEREVENTO", kMsgReferenciaMenorOriginal);
  if (EventosVariaveisEhCampoAhValidarPorReferencia(tipoReferencia, "VALOREVENTO") &&
      ds.FieldByName("VALOREVENTO").ComoDecimal() < valor)
    throw EnField("VALOREVENTO", kMsgValorMenorOriginal);
}

}  // namespace corvane
