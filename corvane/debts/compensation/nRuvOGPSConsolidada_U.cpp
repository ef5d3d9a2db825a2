#include "nRuvOGPSConsolidada_U.h"

#include <algorithm>
#include <stdexcept>

#include "corvane/debts/clearing/nRuvDPLimparDebitoBase_U.h"
#include "corvane/debts/compensation/nRuvMapsGPS_U.h"
#include "corvane/debts/compensation/nruvODadosCfgEmpresaRuv_U.h"
#include "corvane/debts/compensation/nruvODadosCfgEstabRuv_U.h"
#include "corvane/debts/compensation/nruvODadosOrganogramaGPS_U.h"
#include "corvane/debts/compensation/nruvODadosOutraEmpresa_U.h"
#include "corvane/frame/nSingleton_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/legal/nCorrecaoSelic_U.h"
#include "platform/payroll/rules/nRegrasPeriodoCalculo_U.h"
#include "platform/payroll/debts/nRotinasDebito_U.h"
#include "platform/payroll/debts/nVencimentoImposto_U.h"
#include "platform/payroll/formulas/nValoresFolha_U.h"

namespace corvane {

using namespace fw;

using fw::TnData;
using fw::TnDecimal;

namespace {

// RoundValor of the calculation: two places, half away from zero.
TnDecimal RoundValor(const TnDecimal& valor) { return payroll::ArredondarCentavos(valor); }

TnDecimal Zero() { return TnDecimal::DeUnidades(0, 2); }

// The GPS kinds paid in the month after their competence measure the
// correction up to that month.
bool CorrigeAteOMesSeguinte(int tipoGPS) {
  return tipoGPS == 1 || tipoGPS == 9 || tipoGPS == 10 || tipoGPS == 11;
}

fw::TnValor OuNulo(const std::optional<int>& v) { return v ? fw::TnValor(*v) : fw::TnValor(); }

void GravarMesCompCruzada(fw::TnDMConexao& conexao, const TChaveCompCruzada& k, const TDadosCompCruzada& m) {
  if (m.JaUtilizou) {
    fw::ExecutarSQLDireto(conexao, kSQLINSSCompCruzadaUpd,
                          {{"SALDOFINAL", m.Saldo.SaldoFinal},
                           {"VALORCOMP", m.ValorComp},
                           {"CODIGOEMPRESA", k.CodigoEmpresa},
                           {"CODIGOINSSCOMP", k.CodigoINSSComp},
                           {"COMPETCOMP", k.CompetComp}});
    return;
  }
  fw::ExecutarSQLDireto(conexao, kSQLINSSCompCruzadaInsert,
                        {{"CODIGOEMPRESA", k.CodigoEmpresa},
                         {"CODIGOINSSCOMP", k.CodigoINSSComp},
                         {"COMPETCOMP", k.CompetComp},
                         {"CODIGOTABCTB", OuNulo(m.CodigoTabCTB)},
                         {"VALORINDICE", m.ValorIndice},
                         {"VALORCORRECAO", m.Saldo.ValorCorrecao},
                         {"SALDOINICIAL", m.Saldo.SaldoInicial},
                         {"VALORCOMP", m.ValorComp},
                         {"SALDOINICIALCORRIG", m.Saldo.SaldoInicialCorrig},
                         {"SALDOFINAL", m.Saldo.SaldoFinal}});
}

void GravarDetalhe(fw::TnDMConexao& conexao, const TChaveCompDet& k, const TDadosCompDet& d) {
  fw::ExecutarSQLDireto(
      conexao, kSQLinsINSSCompDet,
      {{"CODIGOEMPRESA", k.CodigoEmpresa},
       {"CODIGOINSSCOMP", k.CodigoINSSComp},
       {"ORDEM", d.Ordem},
       {"CODIGOESTAB", k.CodigoEstab},
       {"CLASSIFORGAN", k.ClassifOrgan.empty() ? fw::TnValor() : fw::TnValor(k.ClassifOrgan)},
       {"CODIGOOUTEMP", k.CodigoOutEmp == 0 ? fw::TnValor() : fw::TnValor(k.CodigoOutEmp)},
       {"COMPETCOMP", d.CompetComp},
       {"TIPOGPS", d.TipoGPS},
       {"VALORCOMP", d.Valor.ValorComp},
       {"VALORCOMPORIG", d.Valor.ValorCompOrig},
       {"SALDOCORRIG", d.Valor.SaldoCorrig},
       {"SALDOCOMPCORRIG", d.Valor.SaldoCompCorrig},
       {"VALORTOTAL", d.ValorTotal},
       {"ORIGEMDADO", d.OrigemDado},
       {"CODIGOTABCTBCOMP", OuNulo(d.CodigoTabctbComp)},
       {"CHAVEORIGEM", d.ChaveOrigem}});
}

void AtualizarDebito(fw::TnDMConexao& conexao, std::int64_t chaveDebitoGPS, TnDecimal valor, TnData data) {
  if (fw::ExecutarSQLDireto(conexao, kSQLRuvUpdDebitoGPS, {{"VALOR", valor}, {"CHAVEDEBITOGPS", chaveDebitoGPS}}) !=
      1)
    throw std::runtime_error("Débito GPS " + std::to_string(chaveDebitoGPS) + " não encontrado.");
  fw::ExecutarSQLDireto(conexao, kSQLRuvUpdFormaDebitoGPS,
                        {{"VALORMINIMO", payroll::PegarValorMinimoRecolhimento(data)}, {"CHAVEDEBITOGPS", chaveDebitoGPS}});
}

}  // namespace

void TnRuvOGPSConsolidada::CarregarPeriodoCalculo() {
  DataHomolg = TnData();
  TipoDctoCompl = 0;
  CodigoTipoCalc = 0;
  Compet = TnData();
  auto ds = fw::ExecutarSQL(kSQLRuvPeriodoCalculoGPSConsolidada,
                            fw::TnParametros{{"CODIGOEMPRESA", CodigoEmpresa}, {"CODIGOPERCALCULO", CodigoPerCalculo}});
  if (ds->IsEmpty()) return;
  ds->First();
  if (const auto& homolog = ds->FieldByName("DATAHOMOLG"); !homolog.EhNulo())
    DataHomolg = homolog.ComoData().InicioDoMes();
  TipoDctoCompl = ds->FieldByName("TIPODCTOCOMPL").ComoInteger();
  CodigoTipoCalc = ds->FieldByName("CODIGOTIPOCALC").ComoInteger();
  if (const auto& compet = ds->FieldByName("COMPET"); !compet.EhNulo()) Compet = compet.ComoData();
}

TnData TnRuvOGPSConsolidada::PegarCompetenciaTipoGPS(TnData data, int tipoGPS) const {
  if (DataHomolg.EhZero()) return data;
  if (tipoGPS == 9 && CodigoTipoCalc == payroll::kTipoCalcAgrupador) return DataHomolg;
  if ((tipoGPS == 9 || tipoGPS == 10) && payroll::PeriodoCalcEhComplementarOuAgrupadorDissidio(CodigoTipoCalc, TipoDctoCompl))
    return DataHomolg;
  return data;
}

std::vector<TUsoCompensacao> AbrirDetalhesCompensacao(int codigoEmpresa, std::int64_t codigoINSSComp) {
  auto ds = fw::ExecutarSQL(kSQLINSSCompDet03,
                            fw::TnParametros{{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOINSSCOMP", codigoINSSComp}});
  std::vector<TUsoCompensacao> usos;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TUsoCompensacao u;
    u.CodigoEmpresa = ds->FieldByName("CODIGOEMPRESA").ComoInteger();
    u.CodigoINSSComp = ds->FieldByName("CODIGOINSSCOMP").ComoInt64();
    u.CompetComp = ds->FieldByName("COMPETCOMP").ComoData();
    u.Ordem = ds->FieldByName("ORDEM").ComoInteger();
    u.TipoGPS = ds->FieldByName("TIPOGPS").ComoInteger();
    u.ValorComp = ds->FieldByName("VALORCOMP").ComoDecimal();
    u.SaldoCorrig = ds->FieldByName("SALDOCORRIG").ComoDecimal();
    u.SaldoCompCorrig = ds->FieldByName("SALDOCOMPCORRIG").ComoDecimal();
    u.ValorTotal = ds->FieldByName("VALORTOTAL").ComoDecimal();
    usos.push_back(u);
  }
  return usos;
}

TSaldoCompCruzada CalcularSaldoCorrigido(const std::optional<TSaldoMesAnterior>& anterior, TnDecimal valorOrig,
                                         int formaCorrecao, const std::optional<TnDecimal>& saldoUltimoUso,
                                         TnDecimal indice, TnDecimal correcaoAnterior) {
  TSaldoCompCruzada s;
  if (anterior)
    s.SaldoInicial = anterior->SaldoInicial - anterior->ValorComp;
  else if (formaCorrecao == payroll::kFormaCorrecaoSelicSaldo && saldoUltimoUso)
    s.SaldoInicial = *saldoUltimoUso;
  else
    s.SaldoInicial = valorOrig;
  s.SaldoInicial = RoundValor(s.SaldoInicial);
  s.SaldoInicialCorrig = RoundValor(s.SaldoInicial + (s.SaldoInicial * indice).Dividir(100, 6));
  s.ValorCorrecao = anterior ? RoundValor(s.SaldoInicialCorrig - anterior->SaldoFinal)
                             : RoundValor((s.SaldoInicial * indice).Dividir(100, 6));
  s.ValorCorrecaoAcumulado = RoundValor(correcaoAnterior + s.ValorCorrecao);
  s.SaldoFinal = s.SaldoInicialCorrig;
  return s;
}

TnDecimal FatorCorrecaoCompensacao(int tipoGPS, int formaCorrecao, TnData competCorrecao, TnData dataInicial) {
  const TnData fim = CorrigeAteOMesSeguinte(tipoGPS) ? dataInicial.SomarMeses(1) : dataInicial;
  const int n = payroll::MesesEntre(competCorrecao, fim);
  if (n <= 0) return Zero();
  if (n == 1) return TnDecimal::DeUnidades(100, 2);
  TnDecimal fator = formaCorrecao == payroll::kFormaCorrecaoUmPorCentoSelic      ? TnDecimal::DeUnidades(100, 2)
                    : formaCorrecao == payroll::kFormaCorrecaoDoisPorCentoSelic ? TnDecimal::DeUnidades(200, 2)
                                                                            : Zero();
  const TnData inicio = competCorrecao.InicioDoMes();
  for (int k = 1; k < n; ++k) fator = fator + payroll::PegarCotacao(inicio.SomarMeses(k), formaCorrecao);
  return fator;
}

TValorCompensacao TnRuvOGPSConsolidada::CalcularValorCompensacaoCruzada(
    int tipoGPS, int codigoEmpresa, std::int64_t codigoINSSComp, int /*codigoEstab*/, int formaCorrecao,
    TnData competCorrecao, TnData dataInicial, TnData compet, TnDecimal valorComp, TnDecimal valorOrig,
    TnDecimal valorCorrecaoAcumulado, const std::vector<TUsoCompensacao>& detalhes, bool soCompMonetaria) const {
  const TnDecimal fator = FatorCorrecaoCompensacao(tipoGPS, formaCorrecao, competCorrecao, dataInicial);

  TnDecimal utilizado = Zero();
  for (const TUsoCompensacao& uso : detalhes) {
    if (uso.CodigoEmpresa != codigoEmpresa || uso.CodigoINSSComp != codigoINSSComp) continue;
    if (uso.CompetComp < compet)
      throw std::runtime_error("Compensação (Codigo " + std::to_string(codigoINSSComp) +
                               ") possuí detalhamento com período inferior a competência para correção.");
    utilizado = utilizado + uso.ValorComp;
  }

  TValorCompensacao r;
  r.SaldoCorrig = RoundValor(formaCorrecao == payroll::kFormaCorrecaoNaoCorrigir ? valorOrig
                                                                             : valorOrig + valorCorrecaoAcumulado);
  const TnDecimal restante = RoundValor(r.SaldoCorrig - utilizado);
  r.ValorComp = (valorComp.EhZero() && !soCompMonetaria) || valorComp > restante ? restante : RoundValor(valorComp);
  r.SaldoCompCorrig = RoundValor(r.ValorComp + utilizado);
  r.ValorCompOrig = (r.ValorComp * 100).Dividir(fator + 100, 2);
  if (formaCorrecao == payroll::kFormaCorrecaoNaoCorrigir) r.ValorComp = r.ValorCompOrig;
  return r;
}

void TnRuvOGPSConsolidada::PrepararCompCruzadaMes(int tipoGPS, int codigoEmpresa, std::int64_t codigoINSSComp,
                                                  TnData compet, int formaCorrecao, TnData competCorrecao,
                                                  TnDecimal valorOrig, std::optional<int> codigoTabCtb) {
  FListaCompCruzada.clear();
  const TnData mes = compet.InicioDoMes();
  const TnData anterior = mes.SomarMeses(-1);
  TDadosCompCruzada dados;
  dados.CodigoTabCTB = codigoTabCtb;
  dados.ValorIndice = payroll::PegarCorrecaoSelic(tipoGPS, formaCorrecao, DataInicial, competCorrecao);

  std::optional<TSaldoMesAnterior> mesAnterior;
  TnDecimal correcaoAnterior = Zero();
  auto linhas = fw::ExecutarSQL(kSQLINSSCompCruzada, fw::TnParametros{{"CODIGOEMPRESA", codigoEmpresa},
                                                                     {"CODIGOINSSCOMP", codigoINSSComp}});
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    const TnData competLinha = linhas->FieldByName("COMPETCOMP").ComoData();
    if (competLinha == mes) dados.JaUtilizou = true;
    if (competLinha <= anterior) correcaoAnterior = correcaoAnterior + linhas->FieldByName("VALORCORRECAO").ComoDecimal();
    if (competLinha == anterior)
      mesAnterior = TSaldoMesAnterior{linhas->FieldByName("SALDOINICIAL").ComoDecimal(),
                                      linhas->FieldByName("VALORCOMP").ComoDecimal(),
                                      linhas->FieldByName("SALDOFINAL").ComoDecimal()};
  }
  std::optional<TnDecimal> saldoUltimoUso;
  if (const std::vector<TUsoCompensacao> usos = AbrirDetalhesCompensacao(codigoEmpresa, codigoINSSComp); !usos.empty())
    saldoUltimoUso = usos.back().ValorTotal;
  dados.Saldo = CalcularSaldoCorrigido(mesAnterior, valorOrig, formaCorrecao, saldoUltimoUso, dados.ValorIndice,
                                       correcaoAnterior);
  FListaCompCruzada.emplace(TChaveCompCruzada{codigoEmpresa, codigoINSSComp, mes}, dados);
}

TnDecimal TnRuvOGPSConsolidada::CompensarDebito(int tipoGPS, const TCreditoComp& credito, int codigoEstab,
                                                int codigoOutEmp, const std::string& classifOrgan, TnData compet,
                                                int codigoImposto, int variacaoImposto, TnDecimal restante,
                                                bool soCompMonetaria, std::optional<int> tabCtbCompensacao,
                                                std::optional<int> tabCtbCorrecao) {
  const int empresa = credito.CodigoEmpresa;
  const std::int64_t codigo = credito.CodigoINSSComp;
  if (!payroll::EmpresaConfigParaCompCruzada(empresa, compet)) return Zero();
  const TChaveCompRealizada chaveCredito{codigo, empresa};
  const bool realizada = FListaCompRealizada.contains(chaveCredito);
  const std::vector<TUsoCompensacao> usos = AbrirDetalhesCompensacao(empresa, codigo);
  if (!realizada)
    PrepararCompCruzadaMes(tipoGPS, empresa, codigo, compet, credito.FormaCorrecao, credito.CompetCorrecao,
                           credito.ValorOrig, tabCtbCorrecao);

  const TnDecimal pedido = restante * credito.PercCompens;
  const TnDecimal candidato = RoundValor(std::min(restante, pedido.Dividir(100, 6)));
  const TChaveCompCruzada chaveMes{empresa, codigo, compet.InicioDoMes()};
  auto mes = FListaCompCruzada.find(chaveMes);
  const bool indiceDoMes = mes != FListaCompCruzada.end() && mes->second.ValorIndice.Sinal() > 0;
  if (!(candidato.Sinal() > 0 || (soCompMonetaria && indiceDoMes))) return Zero();

  TValorCompensacao valor{Zero(), Zero(), Zero(), Zero()};
  const bool esgotado = !usos.empty() && (usos.back().SaldoCorrig - usos.back().SaldoCompCorrig).Sinal() <= 0;
  if (!esgotado && !realizada && mes != FListaCompCruzada.end())
    valor = CalcularValorCompensacaoCruzada(tipoGPS, empresa, codigo, 0, credito.FormaCorrecao,
                                            credito.CompetCorrecao, DataInicial, credito.Compet, candidato,
                                            credito.ValorOrig, mes->second.Saldo.ValorCorrecaoAcumulado, usos,
                                            soCompMonetaria);
  TnDecimal resultado = valor.ValorComp;
  if (resultado.Sinal() > 0 || (soCompMonetaria && indiceDoMes)) {
    TDadosCompDet det;
    det.Ordem = static_cast<int>(fw::PegarProximoCodigo("INSSCOMPDET", "ORDEM",
                                                        "CODIGOEMPRESA = :E AND CODIGOINSSCOMP = :C",
                                                        {{"E", empresa}, {"C", codigo}}, 1, 9999));
    det.CompetComp = compet.InicioDoMes();
    det.TipoGPS = tipoGPS == 3 || tipoGPS == 4 ? 3 : tipoGPS;
    det.Valor = valor;
    det.ValorTotal = RoundValor(valor.SaldoCorrig - valor.SaldoCompCorrig);
    det.OrigemDado = 1;
    if (soCompMonetaria && tabCtbCorrecao && *tabCtbCorrecao > 0)
      det.CodigoTabctbComp = tabCtbCorrecao;
    else if (tabCtbCompensacao && *tabCtbCompensacao > 0)
      det.CodigoTabctbComp = tabCtbCompensacao;
    det.ChaveOrigem = std::to_string(empresa) + "|" + std::to_string(credito.CodigoEstab) + "|" +
                      det.CompetComp.ParaTextoBR() + "|" + std::to_string(tipoGPS) + "|" +
                      std::to_string(codigoImposto) + "|" + std::to_string(variacaoImposto);
    if (mes != FListaCompCruzada.end()) {
      mes->second.ValorComp = det.Valor.ValorCompOrig;
      mes->second.Saldo.SaldoFinal = det.ValorTotal;
    }
    FListaCompDet[TChaveCompDet{empresa, codigo, codigoEstab, classifOrgan, codigoOutEmp}] = det;
    if (!soCompMonetaria && det.ValorTotal.Sinal() <= 0) FListaCompRealizada.try_emplace(chaveCredito, "1");
  } else if (!soCompMonetaria &&
             ((candidato.Sinal() > 0 && valor.SaldoCorrig.Sinal() <= 0) || resultado.Sinal() < 0)) {
    FListaCompRealizada.try_emplace(chaveCredito, "1");
    resultado = Zero();
  }
  return resultado;
}

void TnRuvOGPSConsolidada::GravarCompensacao(std::int64_t codigoINSSComp, int codigoEmpresa, int codigoEstab,
                                             int codigoOutEmp, const std::string& classifOrgan, TnData compet,
                                             TnDecimal valor, bool soCompMonetaria, std::int64_t chaveDebitoGPS) {
  if (!payroll::EmpresaConfigParaCompCruzada(codigoEmpresa, compet)) return;
  if (!(valor.Sinal() > 0 || soCompMonetaria)) return;
  const TChaveCompCruzada chaveMes{codigoEmpresa, codigoINSSComp, compet};
  const TChaveCompDet chaveDet{codigoEmpresa, codigoINSSComp, codigoEstab, classifOrgan, codigoOutEmp};
  const TChaveCompRealizada chaveCredito{codigoINSSComp, codigoEmpresa};
  fw::TnDMConexao& conexao = fw::TnContextoHost::Atual().Conexao();
  conexao.StartTransaction(1);
  try {
    if (auto mes = FListaCompCruzada.find(chaveMes); mes != FListaCompCruzada.end())
      GravarMesCompCruzada(conexao, chaveMes, mes->second);
    auto det = FListaCompDet.find(chaveDet);
    if (det != FListaCompDet.end()) GravarDetalhe(conexao, chaveDet, det->second);
    if (auto realizada = FListaCompRealizada.find(chaveCredito); realizada != FListaCompRealizada.end())
      fw::ExecutarSQLDireto(conexao, limpeza::kSQLINSSCompUpd,
                            {{"pCompensRealiz", realizada->second},
                             {"pCodigoEmpresa", codigoEmpresa},
                             {"pCodigoINSSComp", codigoINSSComp}});
    if (chaveDebitoGPS != 0 && valor.Sinal() > 0)
      AtualizarDebito(conexao, chaveDebitoGPS, valor, DataFinal.EhZero() ? DataInicial : DataFinal);
    conexao.Commit(1);
    // Written once: a later pass finds no stale use under the key, and the
    // month's row is now stored.
    if (det != FListaCompDet.end()) FListaCompDet.erase(det);
    if (auto mes = FListaCompCruzada.find(chaveMes); mes != FListaCompCruzada.end()) mes->second.JaUtilizou = true;
  } catch (...) {
    conexao.RollBack(1);
    throw;
  }
}

// ---- The passes.

namespace {

using TBusca = TBuscaCreditoGPS;
using TFilial = TFilialCreditoGPS;

// The rows of the pass table, in the order Executar runs them. Other
// establishments' credits are searched from the company's first credit: a
// search from the debt's own establishment would pass by the credits of the
// establishments coded before it.
constexpr TPassagemCompensacao kOutrasEmpresas{true, TBusca::OutraEmpresa, TFilial::Qualquer, std::nullopt, true};
constexpr TPassagemCompensacao kOutrasFiliais{false, TBusca::Empresa, TFilial::Outra, false, true};
constexpr TPassagemCompensacao kMesmaFilialCompSemGPS{true, TBusca::Filial, TFilial::Mesma, false, false};
constexpr TPassagemCompensacao kMesmaFilialDebitoSemGPS{false, TBusca::Filial, TFilial::Mesma, true, false};
constexpr TPassagemCompensacao kEmpresaCompSemGPS{true, TBusca::Empresa, TFilial::Qualquer, false, false};
constexpr TPassagemCompensacao kEmpresaDebitoSemGPS{false, TBusca::Empresa, TFilial::Qualquer, true, false};
constexpr TPassagemCompensacao kMesmaFilialGPSPropria{true, TBusca::Filial, TFilial::Mesma, true, false};
constexpr TPassagemCompensacao kEmpresaGPSPropria{true, TBusca::Empresa, TFilial::Qualquer, true, false};

std::string TextoOuVazio(const TnField* campo) {
  return campo == nullptr || campo->EhNulo() ? std::string() : campo->ComoString();
}
int InteiroDoCampo(const TnField* campo) { return campo == nullptr ? 0 : InteiroOuZero(campo->Valor()); }
TnDecimal DecimalDoCampo(const TnField* campo) {
  return campo == nullptr || campo->EhNulo() ? Zero() : campo->ComoDecimal();
}

// Whether the unit (establishment, organogram classification, other
// company) pays a GPS of its own, as the caches read the configuration at
// the competence the company cache holds.
bool UnidadePossuiGPSPropria(int codigoEmpresa, int codigoEstab, const std::string& classifOrgan, int codigoOutEmp) {
  auto outra = TnSingleton<TnDadosOutraEmpresa>::GetInstance();
  outra->SetCodigoEmpresa(codigoEmpresa);
  outra->SetCodigoOutEmp(codigoOutEmp);
  if (outra->PossuiGPS()) return true;
  auto org = TnSingleton<TnDadosOrganograma>::GetInstance();
  org->SetCodigoEmpresa(codigoEmpresa);
  org->SetCodigoEstab(codigoEstab);
  org->SetClassifOrgan(classifOrgan);
  if (org->Central() == 2) {
    const std::string central = org->ClassifOrganCentr();
    const std::string atividade = org->AtividadeSimplesCentr();
    org->SetClassifOrgan(central);
    org->AtividadeSimples = atividade;
  }
  auto estab = TnSingleton<TnDadosCfgEstabRuv>::GetInstance();
  estab->SetCodigoEmpresa(codigoEmpresa);
  estab->SetCodigoEstab(codigoEstab);
  switch (TnSingleton<TnDadosCfgEmpresaRuv>::GetInstance()->QuebraGPS()) {
    case 1: return estab->CodigoTabGPS() > 0;
    case 2:
    case 3: return org->CodigoTabGPS() > 0;
    default: return false;
  }
}

TCreditoComp CreditoDoMapa(const TMapCompGPS& c) {
  TCreditoComp credito;
  credito.CodigoEmpresa = InteiroDoCampo(c.CodigoEmpresa);
  credito.CodigoINSSComp = c.CodigoINSSComp->ComoInt64();
  credito.CodigoEstab = InteiroDoCampo(c.CodigoEstab);
  credito.Compet = c.Compet->ComoData();
  credito.CompetCorrecao = c.CompetCorrecao->ComoData();
  credito.ValorOrig = DecimalDoCampo(c.ValorOrig);
  credito.PercCompens = DecimalDoCampo(c.PercCompens);
  credito.FormaCorrecao = InteiroDoCampo(c.FormaCorrecao);
  return credito;
}

}  // namespace

TnRuvOGPSConsolidada::TnRuvOGPSConsolidada() = default;
TnRuvOGPSConsolidada::~TnRuvOGPSConsolidada() = default;

void TnRuvOGPSConsolidada::Executar() {
  CompensarOutrasEmpresas();
  CompensarOutrasFiliais();
  CompensarMesmaFilialCompSemGPS();
  CompensarMesmaFilialDebitoSemGPS();
  CompensarEmpresaCompSemGPS();
  CompensarEmpresaDebitoSemGPS();
  CompensarMesmaFilialGPSPropria();
  CompensarEmpresaGPSPropria();
  CorrigirCompensacoesSemDebito();
}

void TnRuvOGPSConsolidada::CompensarOutrasEmpresas() { CompensarPassagem(kOutrasEmpresas); }
void TnRuvOGPSConsolidada::CompensarOutrasFiliais() { CompensarPassagem(kOutrasFiliais); }
void TnRuvOGPSConsolidada::CompensarMesmaFilialCompSemGPS() { CompensarPassagem(kMesmaFilialCompSemGPS); }
void TnRuvOGPSConsolidada::CompensarMesmaFilialDebitoSemGPS() { CompensarPassagem(kMesmaFilialDebitoSemGPS); }
void TnRuvOGPSConsolidada::CompensarEmpresaCompSemGPS() { CompensarPassagem(kEmpresaCompSemGPS); }
void TnRuvOGPSConsolidada::CompensarEmpresaDebitoSemGPS() { CompensarPassagem(kEmpresaDebitoSemGPS); }
void TnRuvOGPSConsolidada::CompensarMesmaFilialGPSPropria() { CompensarPassagem(kMesmaFilialGPSPropria); }
void TnRuvOGPSConsolidada::CompensarEmpresaGPSPropria() { CompensarPassagem(kEmpresaGPSPropria); }

bool TnRuvOGPSConsolidada::TemRecursosAbertos() const {
  return curDebitoGPS || curINSSCOMP || curCompINSSDetCorrMensal || curTabelaContabil;
}

void TnRuvOGPSConsolidada::LiberarRecursos() noexcept {
  curDebitoGPS.reset();
  curINSSCOMP.reset();
  curCompINSSDetCorrMensal.reset();
  curTabelaContabil.reset();
  LiberarDadosConfiguracaoGPS();
}

void TnRuvOGPSConsolidada::PrepararConsolidacao(bool comDebitos) {
  CarregarPeriodoCalculo();
  if (comDebitos) {
    curDebitoGPS.reset();
    curDebitoGPS = fw::ExecutarSQL(kSQLRuvDebitoGPS, fw::TnParametros{{"CODIGOEMPRESA", CodigoEmpresa},
                                                                      {"DATAFINAL", DataFinal},
                                                                      {"DATAINICIAL", DataInicial}});
  }
  AbrirTabelaContabil();
}

void TnRuvOGPSConsolidada::AbrirTabelaContabil() {
  fw::AbrirOuRefrescarSQLNomeado(curTabelaContabil, kSQLRuvTabCtbCompensacao, {{"CODIGOEMPRESA", CodigoEmpresa}});
}

std::optional<int> TnRuvOGPSConsolidada::PegarTabelaContabil(int tipoLcto) const {
  if (!curTabelaContabil) return std::nullopt;
  for (curTabelaContabil->First(); !curTabelaContabil->Eof(); curTabelaContabil->Next())
    if (curTabelaContabil->FieldByName("TIPOLCTO").ComoInteger() == tipoLcto) {
      const int codigo = curTabelaContabil->FieldByName("CODIGOTABCTB").ComoInteger();
      return codigo > 0 ? std::optional<int>(codigo) : std::nullopt;
    }
  return std::nullopt;
}

TnData TnRuvOGPSConsolidada::DataReferenciaCreditos(int tipoGPS) const {
  if (TnSingleton<TnDadosCfgEmpresaRuv>::GetInstance()->CompetPerAgrupador()) return DataInicial;
  return PegarCompetenciaTipoGPS(DataInicial, tipoGPS);
}

void TnRuvOGPSConsolidada::AbrirCompensacoes(std::string_view indice, TnData dataRef) {
  fw::AbrirOuRefrescarSQLNomeado(curINSSCOMP, kSQLINSSComp10,
                                 {{"CODIGOEMPRESA", CodigoEmpresa}, {"DATAREF", dataRef}});
  if (curINSSCOMP->IndexFieldNames() != indice) curINSSCOMP->SetIndexFieldNames(indice);
}

void TnRuvOGPSConsolidada::AtualizarCfgEmpresaDebito(TnData compet) {
  auto cfg = TnSingleton<TnDadosCfgEmpresaRuv>::GetInstance();
  cfg->SetCodigoEmpresa(CodigoEmpresa);
  cfg->SetData(compet);
}

bool TnRuvOGPSConsolidada::DebitoPossuiGPSPropria() {
  const TMapDebitoGPS& d = PegarMapa<TMapDebitoGPS>(*curDebitoGPS);
  return UnidadePossuiGPSPropria(CodigoEmpresa, InteiroDoCampo(d.CodigoEstab),
                                 std::string(fw::ApararEspacos(TextoOuVazio(d.ClassifOrgan))),
                                 InteiroDoCampo(d.CodigoOutEmp));
}

bool TnRuvOGPSConsolidada::CompensacaoPossuiGPSPropria() {
  const TMapDebitoGPS& d = PegarMapa<TMapDebitoGPS>(*curDebitoGPS);
  const TMapCompGPS& c = PegarMapa<TMapCompGPS>(*curINSSCOMP);
  return UnidadePossuiGPSPropria(CodigoEmpresa, InteiroDoCampo(d.CodigoEstab), TextoOuVazio(c.ClassifOrgan),
                                 InteiroDoCampo(c.CodigoOutEmp));
}

bool TnRuvOGPSConsolidada::CreditoAtende(const TPassagemCompensacao& passagem) {
  const TMapDebitoGPS& d = PegarMapa<TMapDebitoGPS>(*curDebitoGPS);
  const TMapCompGPS& c = PegarMapa<TMapCompGPS>(*curINSSCOMP);
  if (InteiroDoCampo(c.CodigoEmpresa) != CodigoEmpresa) return false;
  if (passagem.busca == TBusca::OutraEmpresa) {
    const int quebra = TnSingleton<TnDadosCfgEmpresaRuv>::GetInstance()->QuebraGPS();
    if (quebra < 1 || quebra > 3) return false;
    if (InteiroDoCampo(c.CodigoOutEmp) != InteiroDoCampo(d.CodigoOutEmp)) return false;
    if (quebra != 1 && TextoOuVazio(c.ClassifOrgan) != TextoOuVazio(d.ClassifOrgan)) return false;
  }
  const bool mesmaFilial = InteiroDoCampo(c.CodigoEstab) == InteiroDoCampo(d.CodigoEstab);
  if (passagem.filial == TFilial::Mesma && !mesmaFilial) return false;
  if (passagem.filial == TFilial::Outra && mesmaFilial) return false;
  return !passagem.creditoComGPSPropria || CompensacaoPossuiGPSPropria() == *passagem.creditoComGPSPropria;
}

void TnRuvOGPSConsolidada::CompensarPassagem(const TPassagemCompensacao& passagem) {
  struct TFimDaPassagem {
    TnRuvOGPSConsolidada& o;
    ~TFimDaPassagem() { o.LiberarRecursos(); }
  } fim{*this};
  PrepararConsolidacao(true);
  const std::optional<int> tabCompensacao = PegarTabelaContabil(1);
  const std::optional<int> tabCorrecao = PegarTabelaContabil(3);
  for (curDebitoGPS->First(); !curDebitoGPS->Eof(); curDebitoGPS->Next()) {
    const TMapDebitoGPS& d = PegarMapa<TMapDebitoGPS>(*curDebitoGPS);
    const int tipoGPS = InteiroDoCampo(d.TipoGPS);
    const TnData compet = PegarCompetenciaTipoGPS(DataInicial, tipoGPS);
    AtualizarCfgEmpresaDebito(compet);
    if (DebitoPossuiGPSPropria() != passagem.debitoComGPSPropria) continue;
    // The other companies' pass pays only the debts of an other company: a
    // debt of none would otherwise take every credit of none, ahead of the
    // passes of its own establishment.
    if (passagem.busca == TBusca::OutraEmpresa && InteiroDoCampo(d.CodigoOutEmp) == 0) continue;
    TnDecimal restante = DecimalDoCampo(d.ValorDebito);
    if (restante.Sinal() <= 0) continue;
    const int estabDebito = InteiroDoCampo(d.CodigoEstab);
    const int outEmpDebito = InteiroDoCampo(d.CodigoOutEmp);
    const std::string classifDebito = TextoOuVazio(d.ClassifOrgan);
    const std::int64_t chaveDebito = d.ChaveDebitoGPS->ComoInt64();

    // The credits in the pass's order, from the first of the debt's key.
    const int quebra = TnSingleton<TnDadosCfgEmpresaRuv>::GetInstance()->QuebraGPS();
    fw::TnValores chave{fw::TnValor(CodigoEmpresa)};
    std::string_view indice = "CodigoEmpresa;CodigoEstab";
    if (passagem.busca == TBusca::OutraEmpresa) {
      indice = quebra == 1 ? "CodigoEmpresa;CodigoOutEmp" : "CodigoEmpresa;ClassifOrgan;CodigoOutEmp";
      if (quebra != 1) chave.push_back(d.ClassifOrgan->Valor());
      chave.push_back(d.CodigoOutEmp->Valor());
    } else if (passagem.busca == TBusca::Filial) {
      chave.push_back(d.CodigoEstab->Valor());
    }
    AbrirCompensacoes(indice, DataReferenciaCreditos(tipoGPS));
    bool achou = false;
    if (std::none_of(chave.begin(), chave.end(), [](const fw::TnValor& v) { return v.EhNulo(); }))
      achou = curINSSCOMP->FindKey(chave);
    if (!achou) curINSSCOMP->First();

    for (; !curINSSCOMP->Eof() && restante.Sinal() > 0; curINSSCOMP->Next()) {
      if (!CreditoAtende(passagem)) continue;
      const TMapCompGPS& c = PegarMapa<TMapCompGPS>(*curINSSCOMP);
      const TCreditoComp credito = CreditoDoMapa(c);
      const int outEmp = passagem.unidadeDoCredito ? InteiroDoCampo(c.CodigoOutEmp) : outEmpDebito;
      const std::string classif = passagem.unidadeDoCredito ? TextoOuVazio(c.ClassifOrgan) : classifDebito;
      const TnDecimal valor =
          CompensarDebito(tipoGPS, credito, estabDebito, outEmp, classif, compet, InteiroDoCampo(d.CodigoImposto),
                          InteiroDoCampo(d.VariacaoImposto), restante, false, tabCompensacao, tabCorrecao);
      GravarCompensacao(credito.CodigoINSSComp, CodigoEmpresa, estabDebito, outEmp, classif, compet, valor, false,
                        chaveDebito);
      if (valor.Sinal() > 0) restante = restante - valor;
    }
  }
}

void TnRuvOGPSConsolidada::CorrigirCompensacoesSemDebito() {
  struct TFimDaPassagem {
    TnRuvOGPSConsolidada& o;
    ~TFimDaPassagem() { o.LiberarRecursos(); }
  } fim{*this};
  const int tipoGPS = payroll::BitLigado(TipoGPS, 9) ? 9 : 1;
  PrepararConsolidacao(false);
  const TnData compet = PegarCompetenciaTipoGPS(DataInicial, tipoGPS);
  const std::optional<int> tabCompensacao = PegarTabelaContabil(1);
  const std::optional<int> tabCorrecao = PegarTabelaContabil(3);
  curCompINSSDetCorrMensal = fw::ExecutarSQL(
      kSQLINSSCompCorrecaoMonetariaMensal,
      fw::TnParametros{{"CODIGOEMPRESA", CodigoEmpresa}, {"COMPET", compet}, {"COMPETCOMP", compet.InicioDoMes()}});
  for (curCompINSSDetCorrMensal->First(); !curCompINSSDetCorrMensal->Eof(); curCompINSSDetCorrMensal->Next()) {
    const TMapCompGPS& c = PegarMapa<TMapCompGPS>(*curCompINSSDetCorrMensal);
    const TCreditoComp credito = CreditoDoMapa(c);
    const int outEmp = InteiroDoCampo(c.CodigoOutEmp);
    const std::string classif = TextoOuVazio(c.ClassifOrgan);
    const TnDecimal valor = CompensarDebito(tipoGPS, credito, credito.CodigoEstab, outEmp, classif, compet, 0, 0,
                                            Zero(), true, tabCompensacao, tabCorrecao);
    GravarCompensacao(credito.CodigoINSSComp, CodigoEmpresa, credito.CodigoEstab, outEmp, classif, compet, valor,
                      true);
  }
}

}  // namespace corvane

namespace nRuvOGPSConsolidada_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLINSSCompDet03, corvane::kTextoINSSCompDet03},
                                              {corvane::kSQLRuvPeriodoCalculoGPSConsolidada,
                                               corvane::kTextoRuvPeriodoCalculoGPSConsolidada},
                                              {corvane::kSQLINSSComp10, corvane::kTextoINSSComp10},
                                              {corvane::kSQLINSSCompCruzada, corvane::kTextoINSSCompCruzada},
                                              {corvane::kSQLINSSCompCorrecaoMonetariaMensal,
                                               corvane::kTextoINSSCompCorrecaoMonetariaMensal},
                                              {corvane::kSQLINSSCompCruzadaInsert,
                                               corvane::kTextoINSSCompCruzadaInsert},
                                              {corvane::kSQLINSSCompCruzadaUpd, corvane::kTextoINSSCompCruzadaUpd},
                                              {corvane::kSQLinsINSSCompDet, corvane::kTextoinsINSSCompDet},
                                              {corvane::kSQLRuvUpdDebitoGPS, corvane::kTextoRuvUpdDebitoGPS},
                                              {corvane::kSQLRuvUpdFormaDebitoGPS,
                                               corvane::kTextoRuvUpdFormaDebitoGPS},
                                              {corvane::kSQLRuvDebitoGPS, corvane::kTextoRuvDebitoGPS},
                                              {corvane::kSQLRuvTabCtbCompensacao,
                                               corvane::kTextoRuvTabCtbCompensacao}}});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvOGPSConsolidada_U
