#include "nPainelLimpezaDebito_U.h"

#include <optional>
#include <stdexcept>
#include <string_view>

#include "nRuvDPLimparDebitoBase_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nRotinasDebito_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace payroll;

namespace {

struct TnDefItemLimpeza {
  const char* alias;
  const char* caption;
  const char* hint;
  const char* entrada;  // dictionary entry; null: the kind below
  TnDefTipo tipo;
  TnControleParam controle;
  bool obrigatorio;
};

constexpr TnDefTipo kInteiro{TnTipoCampo::Integer};
constexpr TnDefTipo kLista{TnTipoCampo::String, 250};
constexpr TnDefTipo kLogico{TnTipoCampo::Boolean};

constexpr TnDefItemLimpeza kItens[] = {
    {limpeza::kCodigoFPAS, "Código FPAS", "Informe o Código FPAS", "DICNUMERICO", kInteiro, TnControleParam::Edit, false},
    {limpeza::kDataInicial, "Data Inicial", "Informe a data inicial para limpeza dos débitos", "DICDATA", {},
     TnControleParam::Data, true},
    {limpeza::kDataFinal, "Data Final", "Informe a data final para limpeza dos débitos", "DICDATA", {}, TnControleParam::Data,
     true},
    {limpeza::kCodigoGrupoProc, "Grupo Processamento", "Código do Grupo de Processamento", nullptr, kInteiro,
     TnControleParam::Edit, false},
    {limpeza::kCodigoEmpresa, "Empresa", "Empresas", nullptr, kLista, TnControleParam::MultiSelecao, false},
    {limpeza::kCodigoEstab, "Estabelecimento", "Estabelecimentos", nullptr, kLista, TnControleParam::MultiSelecao, false},
    {limpeza::kCodigoPerCalculo, "Período de Cálculo", "Código do Período de Cálculo", "CODIGOPERCALCULO", {},
     TnControleParam::Edit, false},
    {limpeza::kCodigoFuncContr, "Funcionário", "Contratos", nullptr, kLista, TnControleParam::MultiSelecao, false},
    {limpeza::kCodigoTerc, "Terceiro", "Terceiros", nullptr, kLista, TnControleParam::MultiSelecao, false},
    {limpeza::kValorMinimo, "Valor Mínimo", "", "DICVALOR", {}, TnControleParam::Edit, false},
    {limpeza::kValorMaximo, "Valor Máximo", "", "DICVALOR", {}, TnControleParam::Edit, false},
    {limpeza::kCodigoGrupoImposto, "Grupo de Imposto", "", nullptr, {TnTipoCampo::String, 10}, TnControleParam::Edit, false},
    {limpeza::kCodigoImposto, "Imposto", "", nullptr, kInteiro, TnControleParam::Edit, false},
    {limpeza::kVariacaoImposto, "Variação", "", nullptr, kInteiro, TnControleParam::Edit, false},
    {limpeza::kTipoGPS1, "Tipo GPS", "Tipo GPS", nullptr, kLista, TnControleParam::CheckList, true},
    {limpeza::kTipoFGTS, "Tipo FGTS", "", nullptr, kLista, TnControleParam::Oculto, false},
    {limpeza::kExecucaoExterna, "Execução Externa", "", nullptr, kLogico, TnControleParam::Oculto, false},
    {limpeza::kParamsCodigoEstab, "Estabelecimentos", "", nullptr, kLista, TnControleParam::Oculto, false},
};

const TnDefItemLimpeza& Definicao(std::string_view alias) {
  for (const TnDefItemLimpeza& d : kItens)
    if (alias == d.alias) return d;
  throw std::invalid_argument("item de limpeza desconhecido: " + std::string(alias));
}

}  // namespace

void AdicionarItensLimpeza(TnpqPowerParam& painel, std::initializer_list<TnPosicaoItemLimpeza> itens) {
  for (const TnPosicaoItemLimpeza& i : itens) {
    const TnDefItemLimpeza& d = Definicao(i.alias);
    TnpqParamItem& item = d.entrada ? painel.AddItemEntrada(d.alias, d.caption, d.entrada)
                                    : painel.AddItem(d.alias, d.caption, d.tipo, d.controle);
    // The codes are whole numbers whatever the entry's format.
    if (d.entrada && d.tipo.tipo != TnTipoCampo::Nulo) item.SetTipo(d.tipo);
    if (d.entrada) item.SetControle(d.controle);
    if (*d.hint) item.SetHint(d.hint);
    item.SetRequired(d.obrigatorio).SetPosicao(i.posicao);
  }
}

void DefinirTiposGPS(TnpqPowerParam& painel, const char* tipos) {
  painel.Param(limpeza::kTipoGPS1).SetNomesValores(tipos).SetAceitaOutrosValores(true);
}

void PrepararControleImposto(TnControleImposto& controle, std::initializer_list<const char*> grupos) {
  controle.LimparImpostoGrupo();
  for (const char* g : grupos) controle.AddImpostoGrupo(g);
  controle.CriarControleImposto();
}

void FiltrarPeriodoComplementarGPS(const std::string& tiposGPS, std::string& filtro) {
  std::string condicao;
  if (BitLigado(tiposGPS, 10))
    condicao = " (T_T.CodigoTipoCalc = 7 and T_T.TipoDctoCompl = 1)";
  else if (BitLigado(tiposGPS, 9))
    condicao =
        " ((T_T.CodigoTipoCalc = 7 and T_T.TipoDctoCompl = 3 and T_T.CodigoPerCalculoAgrupador is null) or "
        "(T_T.CodigoTipoCalc = 9))";
  if (condicao.empty()) return;
  filtro = filtro.empty() ? condicao : filtro + " AND " + condicao;
}

TnData DataDoPainel(const TnpqPowerParam& painel, const char* alias) {
  const std::optional<TnData> d = TnData::Ler(ApararEspacos(painel.Param(alias).Texto()));
  return d ? *d : TnData();
}

void ChecarImpostoDoPainel(const TnpqPowerParam& painel, const TnControleImposto& controle) {
  const TnpqParamItem* codigo = painel.FindParam(limpeza::kCodigoImposto);
  if (!codigo || codigo->EhNulo() || ApararEspacos(codigo->Texto()).empty()) return;
  const TnpqParamItem* variacao = painel.FindParam(limpeza::kVariacaoImposto);
  if (!controle.ValidarImpostoGrupo(codigo->Valor(), variacao ? variacao->Valor() : TnValor()))
    throw EnParam(limpeza::kCodigoImposto, kMsgImpostoIncorreto);
}

}  // namespace corvane
