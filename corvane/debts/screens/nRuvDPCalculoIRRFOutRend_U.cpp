#include "nRuvDPCalculoIRRFOutRend_U.h"

#include <exception>
#include <stdexcept>

#include "corvane/debts/clearing/nPainelLimpezaDebito_U.h"
#include "corvane/debts/slips/nDurnRRDebitoFederal_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTempoDecorrido_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nRotinasDebito_U.h"
#include "platform/payroll/debts/nRuvDPGerarDebito_U.h"
#include "platform/report/nRelatorioProcesso_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosCalculoIRRFOutRend{.categoria = menu::kDirfAnosAnteriores,
                                                 .caption = "Cálculo IRRF Outros Rendimentos"};

constexpr const char* kSQLEmpresas =
    " select E.CODIGOEMPRESA ,S.CODIGOESTAB ,S.NOMEESTAB ,S.APELIDOESTAB ,C.FORMAGERACAODARF from EMPRESA E join "
    "ESTAB S on S.CODIGOEMPRESA = E.CODIGOEMPRESA and S.CODIGOESTAB = 1 join CFGEMPRESARUV C on C.CODIGOEMPRESA = "
    "E.CODIGOEMPRESA where 1=1 ";

TnData Dia(int d, int m, int a) { return TnData::DeAnoMesDia(a, m, d); }

// The Sunday ending the Monday-to-Sunday week of the date.
TnData DomingoDaSemana(TnData d) {
  const int dia = d.DiaDaSemana();  // 1 Sunday .. 7 Saturday
  return d.SomarDias((8 - dia) % 7);
}

}  // namespace

TnData calculoirrf::FinalDaRunIRRF(TnData final_) {
  return final_ < Dia(31, 12, 2005) ? DomingoDaSemana(final_) : final_;
}

std::vector<std::pair<TnData, TnData>> calculoirrf::FatiasIRRF(TnData inicial, TnData final_) {
  std::vector<std::pair<TnData, TnData>> fatias;
  for (TnData inicio = inicial; inicio <= final_;) {
    TnData fim;
    if (inicio == Dia(1, 12, 2007) || inicio == Dia(1, 12, 2006))
      fim = inicio.SomarDias(9);
    else if (inicio == Dia(11, 12, 2007) || inicio == Dia(11, 12, 2006))
      fim = inicio.SomarDias(9);
    else if (inicio < Dia(31, 12, 2005))
      fim = DomingoDaSemana(inicio);
    else
      fim = inicio.FimDoMes() < final_ ? inicio.FimDoMes() : final_;
    fatias.emplace_back(inicio, fim);
    inicio = fim.SomarDias(1);
  }
  return fatias;
}

int calculoirrf::GeraDarfDaForma(int forma) {
  switch (forma) {
    case 1: case 3: case 4: case 5: return 3;
    case 2: return 1;
    case 6: case 7: case 8: case 9: return 6;
    default: return 0;
  }
}

void TnRuvDPCalculoIRRFOutRend::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItemEntrada(calculoirrf::kDataInicial, "Data Inicial", "DICDATA").SetControle(TnControleParam::Data).SetRequired(true)
      .SetPosicao(0);
  p.AddItemEntrada(calculoirrf::kDataFinal, "Data Final", "DICDATA").SetControle(TnControleParam::Data).SetRequired(true)
      .SetPosicao(1);
  AdicionarGrupoEEmpresas(p, calculoirrf::kCodigoGrupoProc, calculoirrf::kCodigoEmpresa, 2);
  p.AddItem(calculoirrf::kImprimirRel, "Imprimir DARF", {TnTipoCampo::String, 1}, TnControleParam::Combo)
      .SetNomesValores("Não=0;Sim=1")
      .SetValorPadrao("0")
      .SetPosicao(4);
}

void TnRuvDPCalculoIRRFOutRend::DataModuleCreate() {
  SetMsgTreeExibir(true);
  TnDMPowerParam::DataModuleCreate();
}

void TnRuvDPCalculoIRRFOutRend::ValidarDado() {
  TnDMConexao& con = Contexto().Conexao();
  ValidarNaTransacao(con, [&] {
    TnDMPowerParam::ValidarDado();
    dataInicial_ = DataDoPainel(Params(), calculoirrf::kDataInicial);
    dataFinal_ = DataDoPainel(Params(), calculoirrf::kDataFinal);
    grupoProcessamento_ = std::string(ApararEspacos(Param(calculoirrf::kCodigoGrupoProc).Texto()));
    const int grupo = grupoProcessamento_.empty() ? 0 : static_cast<int>(Param(calculoirrf::kCodigoGrupoProc).AsInteger());
    const std::string empresas(
        ApararEspacos(EmpresasGrupoCalculo(con, grupo, ApararEspacos(Param(calculoirrf::kCodigoEmpresa).Texto()))));
    condicaoEmpresa_ = empresas.empty() ? std::string() : FilterInterval("E.CODIGOEMPRESA", empresas);
  });
}

// Each company and period is generated in a transaction of its own (the
// generator's), so that a failed company leaves the others' debts written:
// the generation runs before the run's own transaction.
void TnRuvDPCalculoIRRFOutRend::AntesExecutareAbrirTransacao() {
  TnDMPowerParam::AntesExecutareAbrirTransacao();
  const TnTempoDecorrido tempo = TempoInicio();
  TnSubProcesso sub(calculoirrf::kClasseGerador, "IRRFOutRend");
  sub->SetMsgTreeLista(&Mensagens());
  sub->SetMsgTreeExibir(false);
  sub->SetControlValues("pFiltroData", std::to_string(filtrarData_));
  chaveDebitos_.clear();
  TnNoMensagem* topo = MsgTree(TnTipoMensagem::Titulo, calculoirrf::kTitulo, nullptr, true);
  for (const TnUnidadeDebito& u :
       LerUnidadesDebito(Contexto().Conexao(), std::string(kSQLEmpresas) + condicaoEmpresa_ + " order by E.CODIGOEMPRESA"))
    GerarEmpresa(*sub, u, topo);
  MsgTree(TnTipoMensagem::AvisoFinal, "Tempo decorrido: " + TempoFinal(tempo));
}

void TnRuvDPCalculoIRRFOutRend::GerarEmpresa(TnDMPowerParam& gerador, const TnUnidadeDebito& u, TnNoMensagem* topo) {
  TnNoMensagem* no = MsgTree(TnTipoMensagem::Titulo, u.rotulo, topo, true);
  auto* irrf = dynamic_cast<TnRuvDPGerarDebitoFed*>(&gerador);
  if (!irrf) throw std::logic_error(std::string("A classe ") + calculoirrf::kClasseGerador + " não é um gerador de débitos federais");
  TnDMConexao& con = Contexto().Conexao();
  const std::string falha = ChecarUnidadeDebito(con, u.empresa, dataInicial_, dataFinal_, [&] {
    irrf->ValidarPerido(u.empresa, u.estab, filtrarData_, dataInicial_, dataFinal_);
  });
  if (!falha.empty()) {
    MarcarFalhaUnidade(Mensagens(), no, falha);
    return;
  }
  irrf->SetEmpItem(no);
  gerador.SetControlValues(kParamCodigoEmpresa, std::to_string(u.empresa));
  gerador.SetControlValues("pCodigoEstab", std::to_string(u.estab));
  gerador.SetControlValues("pFormaGeracaoDarf", std::to_string(u.formaGeracaoDarf));
  // A final date before 31/12/2005 moves to its Sunday, and stays moved.
  dataFinal_ = calculoirrf::FinalDaRunIRRF(dataFinal_);
  const int geraDarf = calculoirrf::GeraDarfDaForma(u.formaGeracaoDarf);
  for (const auto& [inicio, fim] : calculoirrf::FatiasIRRF(dataInicial_, dataFinal_)) {
    if (geraDarf == 0) continue;
    gerador.SetControlValues("pGeraDarf", std::to_string(geraDarf));
    if (!ExecutarFatia(gerador, inicio, fim,
                       [&](const std::string& texto) { MarcarFalhaUnidade(Mensagens(), no, texto, topo); }))
      continue;
    AnexarChavesDebitoFed(con, u.empresa, irrf->GetChaveOrigemCtr(), inicio, fim, chaveDebitos_);
  }
}

void TnRuvDPCalculoIRRFOutRend::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  if (chaveDebitos_.empty()) return;
  chaveDebitos_ = MontarInclusion(chaveDebitos_);
  if (ApararEspacos(GetControlValues(calculoirrf::kImprimirRel)) != "1") return;
  // The DARF covers the debts due up to the month after the final date.
  ExecutarRelatorioPorNome(debitofederal::kRelatorio,
                           {{debitofederal::kDataInicial, dataInicial_.ParaTextoBR()},
                            {debitofederal::kDataFinal, dataFinal_.FimDoMes().SomarDias(1).FimDoMes().ParaTextoBR()},
                            {debitofederal::kCodigoGrupoProc, GetControlValues(calculoirrf::kCodigoGrupoProc)},
                            {debitofederal::kCodigoEmpresa, GetControlValues(calculoirrf::kCodigoEmpresa)},
                            {debitofederal::kChaveDebitoFed, chaveDebitos_}},
                           &Mensagens());
}

}  // namespace corvane

namespace nRuvDPCalculoIRRFOutRend_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDPCalculoIRRFOutRend>(corvane::kFatosCalculoIRRFOutRend));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPCalculoIRRFOutRend_U
