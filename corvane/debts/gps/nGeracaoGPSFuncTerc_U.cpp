// The GPS calculation's runs for the workers and the third parties
// (nGeracaoGPSFuncTerc_U.h).
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "nGeracaoGPSFuncTerc_U.h"

#include "corvane/debts/clearing/nRuvDPLimparDebitoBase_U.h"
#include "corvane/debts/generators/nRuvDPGerarDebitoGPSFunc_U.h"
#include "corvane/debts/generators/nRuvDPGerarDebitoGPSTerc_U.h"
#include "corvane/debts/screens/nGeracaoDebitoTela_U.h"
#include "nRuvConstSqlGPS_U.h"
#include "nruvDPCalculoGPS_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nSingleton_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nRuvUtilValidaCalcOutroContrato_U.h"

namespace corvane {

using namespace calculogps;
using namespace calculogps::campos;
using namespace fw;
using namespace report;
using namespace payroll;

namespace {

constexpr const char* kClasseGeradorFunc = "TnRuvDPGerarDebitoGPSFunc";
constexpr const char* kInstanciaGeradorFunc = "DebitoGPSFunc";
constexpr const char* kClasseGeradorTerc = "TnRuvDPGerarDebitoGPSTerc";
constexpr const char* kInstanciaGeradorTerc = "DebitoGPSTerc";
constexpr const char* kClasseLimpezaTerc = "TnRuvDPLimparDebitoGPSTerc";
constexpr const char* kInstanciaLimpezaTerc = "LimpaGPSTerc";

constexpr const char* kTituloFuncionario = "Geração GPS Funcionário";
constexpr const char* kTituloTerceiro = "Geração GPS Terceiro";
constexpr const char* kLinhaLimpezaTerceiro = "Limpeza Débitos Terceiro.";
constexpr const char* kMsgCreditosTerceiro = "Existem créditos vinculados no período de limpeza";

using TnValidaOutroContrato = TnSingleton<TnRuvUtilValidaCalcOutroContrato>;

// The run's generator made by class name, as the run's own kind (or a clear
// refusal), its messages left to the screen and the kinds given.
template <class T>
T& GeradorDaRodada(TnSubProcesso& sub, const char* classe, const std::string& tipos) {
  auto* p = dynamic_cast<T*>(&*sub);
  if (!p) throw std::logic_error(std::string("A classe ") + classe + " registrada não é a esperada pelo Cálculo GPS");
  p->SetMsgTreeExibir(false);
  p->SetControlValues("pTipoGPS1", tipos);
  return *p;
}

// The subject's period check in transaction 1, committed also when it
// refuses; the refusal's text goes to `falhar`. True when it passed.
bool PeriodoValido(TnDMConexao& con, const std::function<void()>& checagem,
                   const std::function<void(const std::string&)>& falhar) {
  try {
    ValidarNaTransacao(con, checagem);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    falhar(e.what());
    return false;
  }
  return true;
}

// A start month closing a quarter also takes the quarter's dismissals.
bool FechaTrimestre(TnData d) { return d.Mes() % 3 == 0; }

struct TnLinhaGPSFunc {
  int empresa = 0, contrato = 0;
  std::string nomeEmpresa, nomeFunc;
};

struct TnLinhaTerceiro {
  int codigo = 0;
  std::string nome;
};

}  // namespace

namespace gpsfuncterc {

std::vector<TnLinhaGPSFunc> LerFuncionariosGPS(TnruvDPCalculoGPS& calculo) {
  TnDMConexao& con = calculo.Contexto().Conexao();
  const bool trimestre = FechaTrimestre(calculo.DataInicial());
  const std::string filtro =
      FilterInterval("E.CODIGOEMPRESA", calculo.Empresas(), true, kInclusaoInteiro, con.PegarTipoCon()) +
      FilterInterval("F.CodigoFuncContr", calculo.CodigoFuncContr(), true, kInclusaoInteiro, con.PegarTipoCon());
  // The filter goes into each part of the union.
  const std::string sql = ComFiltroGPS(ComFiltroGPS(TnRuvConstSqlGPS::GetSqlFuncionarioGps(trimestre), filtro), filtro);
  TnParametros datas{{"pDataIni", calculo.DataInicial()}, {"pDatafin", calculo.DataFinal()}};
  if (trimestre) datas.Adicionar("pDataIniTrimestre", calculo.DataInicial().SomarMeses(-2));
  std::vector<TnLinhaGPSFunc> linhas;
  ValidarNaTransacao(con, [&] {
    auto ds = ExecutarSQL(con, sql, datas);
    for (ds->First(); !ds->Eof(); ds->Next())
      linhas.push_back({ds->Fields(0).ComoInteger(), ds->Fields(1).ComoInteger(), Texto(ds->Fields(2)),
                        Texto(ds->Fields(3))});
  });
  return linhas;
}

void CarregarCriticasOutroContrato(TnruvDPCalculoGPS& calculo) {
  const auto validador = TnValidaOutroContrato::GetInstance();
  validador->SetDataInicial(calculo.DataInicial());
  validador->SetDataFinal(calculo.DataFinal());
  validador->CarregaCriticas(calculo.Contexto().Conexao(), calculo.Empresas(), calculo.CodigoFuncContr());
}

void ExibirCriticaOutroContrato(TnruvDPCalculoGPS& calculo, const TnLinhaGPSFunc& l) {
  const std::string critica = TnValidaOutroContrato::GetInstance()->ExecutarCritica(l.empresa, l.contrato);
  if (critica.empty()) return;
  TnNoMensagem* no = calculo.MsgTree(TnTipoMensagem::Aviso, critica);
  calculo.MsgTree(TnTipoMensagem::Aviso, RotuloUnidadeDebito(l.empresa, l.nomeEmpresa, l.nomeFunc), no);
}

void GerarGPSFuncionario(TnruvDPCalculoGPS& calculo) {
  TnSubProcesso sub(kClasseGeradorFunc, kInstanciaGeradorFunc);
  auto& gerador = GeradorDaRodada<TnRuvDPGerarDebitoGPSFunc>(sub, kClasseGeradorFunc, calculo.TipoGPS());
  TnNoMensagem* titulo = calculo.MsgTree(TnTipoMensagem::Titulo, kTituloFuncionario);
  const TnTempoDecorrido tempo = TempoInicio();
  // The validator lives for this run only, also when the run fails.
  struct TnLiberarValidador {
    ~TnLiberarValidador() { TnValidaOutroContrato::ReleaseInstance(); }
  } liberar;
  const std::vector<TnLinhaGPSFunc> lista = LerFuncionariosGPS(calculo);
  CarregarCriticasOutroContrato(calculo);
  TnDMConexao& con = calculo.Contexto().Conexao();
  for (const TnLinhaGPSFunc& l : lista) {
    TnNoMensagem* item = calculo.MsgTree(TnTipoMensagem::Titulo, RotuloUnidadeDebito(l.empresa, l.nomeEmpresa, l.nomeFunc), titulo);
    gerador.SetEmpItem(item);
    gerador.SetMsgTreeLista(&calculo.Mensagens());
    if (!PeriodoValido(
            con, [&] { gerador.ValidarPerido(l.empresa, l.contrato, calculo.DataFinal()); },
            [&](const std::string& texto) { calculo.FalhaEmpresa(l.empresa, texto, gerador.EmpItem(), {}); }))
      continue;
    gerador.SetControlValues("pCodigoEmpresa", std::to_string(l.empresa));
    gerador.SetControlValues("pCodigoFuncContr", std::to_string(l.contrato));
    TListaPeriodo periodos;
    periodos.MontarPeriodo(calculo.DataInicial(), calculo.DataFinal(), TnData());
    periodos.OrdenarPeriodo(0);
    // A month that fails is told and the worker's next month still runs.
    for (const TPeriodo& p : periodos.GetListarPeriodo())
      if (ExecutarFatia(gerador, p.DataInicial, p.DataFinal, [&](const std::string& texto) {
            calculo.FalhaEmpresa(l.empresa, texto, gerador.EmpItem(), {titulo});
          }))
        calculo.AcumularChavesDebito(gerador);
    ExibirCriticaOutroContrato(calculo, l);
  }
  calculo.MsgTree(TnTipoMensagem::AvisoFinal, std::string(kTempoDecorrido) + TempoFinal(tempo), titulo);
}

void GerarGPSTerceiro(TnruvDPCalculoGPS& calculo) {
  TnSubProcesso sub(kClasseGeradorTerc, kInstanciaGeradorTerc);
  auto& gerador = GeradorDaRodada<TnRuvDPGerarDebitoGPSTerc>(sub, kClasseGeradorTerc, calculo.TipoGPS());
  TnNoMensagem* titulo = calculo.MsgTree(TnTipoMensagem::Titulo, kTituloTerceiro);
  const TnTempoDecorrido tempo = TempoInicio();
  TnDMConexao& con = calculo.Contexto().Conexao();
  std::vector<TnLinhaTerceiro> lista;
  ValidarNaTransacao(con, [&] {
    auto ds = ExecutarSQL(con, ComFiltroGPS(TnRuvConstSqlGPS::GetSqlTerceiroGps(),
                                            FilterInterval("T.CODIGOTERC", calculo.CodigoTerc(), true, kInclusaoInteiro,
                                                           con.PegarTipoCon())));
    for (ds->First(); !ds->Eof(); ds->Next()) lista.push_back({ds->Fields(0).ComoInteger(), Texto(ds->Fields(1))});
  });
  // Failures of this run are told in the tree only: a third party belongs
  // to no company's automated run.
  const auto falhar = [&](const std::string& texto) {
    calculo.MsgTree(TnTipoMensagem::Erro, texto, gerador.EmpItem());
    calculo.Mensagens().SetarIconErro(gerador.EmpItem());
  };
  for (const TnLinhaTerceiro& t : lista) {
    TnNoMensagem* item = calculo.MsgTree(TnTipoMensagem::Titulo, PreencherEsquerda(std::to_string(t.codigo), 4) + " - " + t.nome, titulo);
    gerador.SetEmpItem(item);
    gerador.SetMsgTreeLista(&calculo.Mensagens());
    if (!PeriodoValido(con, [&] { gerador.ValidarPerido(t.codigo, calculo.DataFinal()); }, falhar)) continue;
    try {
      calculo.MsgTree(TnTipoMensagem::Aviso, kLinhaLimpezaTerceiro, gerador.EmpItem());
      calculo.Mensagens().SetarIconConfirmacao(gerador.EmpItem());
      calculo.Mensagens().SetarIconConfirmacao(titulo);
      TListaPeriodo periodos;
      periodos.MontarPeriodo(calculo.DataInicial(), calculo.DataFinal(), TnData());
      // Latest first, until credits linked to a month stop the clearing:
      // that month and the earlier ones stay as they are.
      periodos.OrdenarPeriodo(1);
      for (TPeriodo& p : periodos.GetListarPeriodo()) {
        TnSubProcesso modulo(kClasseLimpezaTerc, kInstanciaLimpezaTerc);
        auto* limpezaTerc = dynamic_cast<TnRuvDPLimparDebitoBase*>(&*modulo);
        if (!limpezaTerc) throw std::logic_error(std::string("A classe ") + kClasseLimpezaTerc + " não é uma limpeza de débitos");
        TnRuvDPLimparDebitoBase& limpeza = *limpezaTerc;
        limpeza.SetMsgTreeExibir(false);
        limpeza.SetEmpItemPai(gerador.EmpItem());
        limpeza.SetMsgTreeLista(&calculo.Mensagens());
        limpeza.SetControlValues(limpeza::kDataInicial, p.DataInicial.ParaTextoBR());
        limpeza.SetControlValues(limpeza::kDataFinal, p.DataFinal.ParaTextoBR());
        limpeza.SetControlValues(limpeza::kCodigoTerc, std::to_string(t.codigo));
        limpeza.SetControlValues(limpeza::kTipoGPS1, calculo.TipoGPS());
        limpeza.Executar();
        limpeza.SetMsgTreeLista(nullptr);
        if (!limpeza.Resultado(limpeza::kTemCredito).ComoBoolean()) {
          p.Limpo = true;
          continue;
        }
        calculo.MsgTree(TnTipoMensagem::Erro, kMsgCreditosTerceiro, gerador.EmpItem());
        calculo.Mensagens().SetarIconErro(gerador.EmpItem());
        calculo.Mensagens().SetarIconErro(titulo);
        break;
      }
      periodos.OrdenarPeriodo(0);
      for (const TPeriodo& p : periodos.GetListarPeriodo()) {
        if (!p.Limpo) continue;
        gerador.SetControlValues("pDataInicial", p.DataInicial.ParaTextoBR());
        gerador.SetControlValues("pDataFinal", p.DataFinal.ParaTextoBR());
        gerador.SetControlValues("pCodigoTerc", std::to_string(t.codigo));
        gerador.Executar();
        calculo.AcumularChavesDebito(gerador);
      }
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      falhar(e.what());
      calculo.Mensagens().SetarIconErro(titulo);
    }
  }
  calculo.MsgTree(TnTipoMensagem::AvisoFinal, std::string(kTempoDecorrido) + TempoFinal(tempo), titulo);
}

}  // namespace gpsfuncterc
}  // namespace corvane
