// The collective-agreement run of the GPS calculation: when the normal
// company payroll is chosen, the complementary GPS of the companies whose
// agreement was homologated in the range, with the agreement rows' tax and
// calculation period and a due date from the establishment's holiday table.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "corvane/debts/screens/nGeracaoDebitoTela_U.h"
#include "nRuvConstSqlGPS_U.h"
#include "nruvDPCalculoGPS_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nCalcAutoEtapaEmp_U.h"
#include "platform/payroll/debts/nIGerarDebitoGPSEmpresa_U.h"
#include "platform/payroll/debts/nRotinasDebito_U.h"
#include "platform/payroll/debts/nRotinasGPS_U.h"
#include "platform/payroll/debts/nVencimentoImposto_U.h"

namespace corvane {

using namespace calculogps;
using namespace calculogps::campos;

namespace {

// The due date of the agreement's GPS is that of the company's normal GPS.
constexpr int kImpostoVencimento = 2100, kVariacaoVencimento = 51;
constexpr const char* kTituloGeracaoDissidio = "Geração do Cálculo GPS Dissídio";
constexpr const char* kTituloEmpresaDissidio = "Geração GPS Empresa Dissídio ";
constexpr const char* kTituloDebitosDissidio = "Geração dos Débitos Período Dissídio";
constexpr const char* kMsgSemTabelaFeriado = "Nenhuma Tabela de Feriado encontrada para a Filial: ";



}  // namespace

bool TnruvDPCalculoGPS::EmDissidio() const {
  return SoDissidio() && BitLigado(std::string(ApararEspacos(Params().Param(kTipoGPS1).Texto())), 1);
}

void TnruvDPCalculoGPS::GerarGPSDissidio() {
  if (FCalcular.find('1') == std::string::npos || !Escolhido(1) || Escolhido(9)) return;
  struct TnLiberar {
    TnruvDPCalculoGPS& t;
    ~TnLiberar() {
      t.FListaPeriodo.reset();
      t.FcurGPSEmpresa.clear();
    }
  } liberar{*this};
  CarregarCursorDissidio();
  if (FcurGPSEmpresa.empty()) return;
  tempo_ = TempoInicio();
  FTipoGPS = "9";
  IGerarDebitoGPSEmpresa* interface = nullptr;
  const std::unique_ptr<TnSubProcesso> sub = CriarGeradorEmpresa(interface);
  TnDMPowerParam& gerador = **sub;
  ValidarEmpresas(gerador, *interface);
  // One period from the agreement's first competence of the row the
  // validation ended on.
  FListaPeriodo = std::make_unique<TListaPeriodo>();
  FListaPeriodo->AddPeriodo(FcurGPSEmpresa.empty() ? FDataInicial : FcurGPSEmpresa.back().menorCompet, FDataFinal);
  LimparDebitosEmpresa(*interface, true);
  GerarDebitosDissidio(gerador, *interface);
  MsgTree(TnTipoMensagem::AvisoFinal, std::string(kTempoDecorrido) + TempoFinal(tempo_), FProcessoItem);
}

// The agreement rows of the range, without the companies that have no
// monthly period in the first month.
void TnruvDPCalculoGPS::CarregarCursorDissidio() {
  TnDMConexao& con = Contexto().Conexao();
  const std::string filtro = FilterInterval("E.CODIGOEMPRESA", FEmpresas, true, kInclusaoInteiro, con.PegarTipoCon()) +
                             FilterInterval("S.CODIGOESTAB", FCodigoEstab, true, kInclusaoInteiro, con.PegarTipoCon());
  FcurGPSEmpresa.clear();
  auto ds = ExecutarSQL(con, ComFiltroGPS(TnRuvConstSqlGPS::GetSqlEmpresaGpsComDissidio(), filtro),
                        TnParametros{{"pDataInicial", FDataInicial}, {"pDataFinal", FDataFinal}});
  std::map<int, bool> temMensal;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnLinhaGPSEmpresa l = LerLinhaGPSEmpresa(*ds);
    auto [it, novo] = temMensal.try_emplace(l.empresa, false);
    if (novo)
      it->second = !ExecutarSQL(con, TnRuvConstSqlGPS::GetSqlCalculoMensalNaCompetGPS(),
                                TnParametros{{"pDataInicial", FDataInicial}, {"pCodigoEmpresa", l.empresa}})
                        ->IsEmpty();
    if (!it->second) continue;
    l.codigoPerCalculo = Inteiro(ds->Fields(8));
    l.seq = Inteiro(ds->Fields(9));
    l.dataHomologacao = Data(ds->Fields(10));
    l.competIni = Data(ds->Fields(11));
    l.codigoSindDissidio = Inteiro(ds->Fields(12));
    l.descricao = Texto(ds->Fields(13));
    l.codigoImposto = Texto(ds->Fields(14));
    l.variacaoImposto = Texto(ds->Fields(15));
    l.menorCompet = Data(ds->Fields(16));
    FcurGPSEmpresa.push_back(std::move(l));
  }
}

// A new heading at each change of agreement in the cursor's order; the
// generator always starts at the range's first month.
void TnruvDPCalculoGPS::GerarDebitosDissidio(TnDMPowerParam& gerador, IGerarDebitoGPSEmpresa& interface) {
  MsgTree(TnTipoMensagem::Titulo, kTituloGeracaoDissidio, FProcessoItem);
  FListaPeriodo->OrdenarPeriodo(0);
  int anterior = 0;
  for (const TPeriodo& periodo : FListaPeriodo->GetListarPeriodo()) {
    for (const TnLinhaGPSEmpresa& l : FcurGPSEmpresa) {
      if (l.codigoSindDissidio != anterior) {
        FProcessoItem = MsgTree(TnTipoMensagem::Titulo,
                                kTituloEmpresaDissidio + std::to_string(l.codigoSindDissidio) + " - " + l.descricao);
        MsgTree(TnTipoMensagem::Titulo, kTituloDebitosDissidio + TextoPeriodo(periodo), FProcessoItem);
        anterior = l.codigoSindDissidio;
      }
      PassarImpostoDissidio(gerador, FProcessoItem, l);
      if (!periodo.Limpo) continue;
      if (!l.dataEncerAtiv.EhZero() && l.dataEncerAtiv < periodo.DataInicial) continue;
      gerador.SetControlValues("pDataFinal", periodo.DataFinal.ParaTextoBR());
      TnNoMensagem* item =
          MsgTree(TnTipoMensagem::Titulo, RotuloUnidadeDebito(l.empresa, l.nomeEstab, l.apelidoEstab), FProcessoItem);
      // Whatever the period's start, the agreement's GPS is that of the
      // range's first month.
      GerarDebitoEmpresa(gerador, interface, l, item, periodo,
                         [&] { gerador.SetControlValues("pDataInicial", FDataInicial.ParaTextoBR()); });
    }
  }
}

void TnruvDPCalculoGPS::CalcularVencimentoImposto(TnNoMensagem* no, const TnLinhaGPSEmpresa* linha) {
  if (!EmDissidio() || !ApararEspacos(GetControlValues(kImpostoVenc)).empty()) return;
  int tabela = 0;
  if (linha) {
    auto ds = ExecutarSQL(Contexto().Conexao(), TnRuvConstSqlGPS::GetSqlCoditoTabFeriadoFilial(),
                          TnParametros{{"pCODIGOEMPRESA", linha->empresa}, {"PCODIGOESTAB", linha->estab}});
    if (!ds->IsEmpty()) tabela = Inteiro(ds->Fields(0));
  }
  const TnData vencimento =
      CalcularDataVencimento(tabela, kImpostoVencimento, kVariacaoVencimento, FDataInicial, false, 1);
  SetControlValues(kImpostoVenc, vencimento.ParaTextoBR());
  if (tabela != 0) return;
  const std::string texto = std::string(kMsgSemTabelaFeriado) + std::to_string(linha ? linha->estab : 0) + " - " +
                            (linha ? linha->nomeEstab : std::string());
  MsgTree(TnTipoMensagem::Erro, texto, FProcessoItem);
  if (no) Mensagens().SetarIconErro(no);
  if (FProcessoItem) Mensagens().SetarIconErro(FProcessoItem);
  ControleCalcAutoEtapaEmp(Contexto())
      .AtualizarStatusEtapaConfigTodasEmp(kEtapaCalcAutoGPS, kStatusEtapaRejeitado, texto);
}

void TnruvDPCalculoGPS::PassarImpostoDissidio(TnDMPowerParam& gerador, TnNoMensagem* no,
                                              const TnLinhaGPSEmpresa& linha) {
  CalcularVencimentoImposto(no, &linha);
  const std::pair<const char*, std::string> agreement[] = {{kCodigoImpostoCompl, linha.codigoImposto},
                                                           {kVariacaoImpostoCompl, linha.variacaoImposto},
                                                           {kCodigoPerCalculo, std::to_string(linha.codigoPerCalculo)}};
  for (const auto& [alias, valor] : agreement) {
    SetControlValues(alias, valor);
    gerador.SetControlValues(alias, valor);
  }
  gerador.SetControlValues(kCodigoEmpresa, std::to_string(linha.empresa));
  gerador.SetControlValues(kCodigoEstab, std::to_string(linha.estab));
  gerador.SetControlValues("pCompensacaoGPS", linha.compensacaoGPS);
  gerador.SetControlValues("pTipoInscr", std::to_string(linha.tipoInscr));
  gerador.SetControlValues(kImpostoVenc, std::string(ApararEspacos(GetControlValues(kImpostoVenc))));
}

// In the agreement run the cursor stands on its first row when the generator
// is filled.
void TnruvDPCalculoGPS::PassarPainelDissidio() {
  const TnLinhaGPSEmpresa* primeira = FcurGPSEmpresa.empty() ? nullptr : &FcurGPSEmpresa.front();
  CalcularVencimentoImposto(nullptr, primeira);
  if (!EmDissidio() || !primeira) return;
  SetControlValues(kCodigoImpostoCompl, primeira->codigoImposto);
  SetControlValues(kVariacaoImpostoCompl, primeira->variacaoImposto);
  SetControlValues(kCodigoPerCalculo, std::to_string(primeira->codigoPerCalculo));
}

}  // namespace corvane
