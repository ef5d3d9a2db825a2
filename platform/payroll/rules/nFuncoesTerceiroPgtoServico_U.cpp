#include "nFuncoesTerceiroPgtoServico_U.h"

#include <algorithm>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/formulas/nValoresFolha_U.h"
#include "platform/payroll/legal/nImpostosFolha_U.h"
#include "platform/payroll/legal/nTabelasLegais_U.h"

namespace payroll {

using namespace fw;

namespace {

TnParametros ParametrosDoPagamento(const TnChaveTerceiroPgto& p) {
  return {{"PCODIGOEMPRESA", p.codigoEmpresa}, {"PCODIGOTERC", p.codigoTerc}, {"PCOMPET", p.compet}, {"PSEQ", p.seq}};
}

constexpr const char* kCondicaoPagamento =
    " WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND CODIGOTERC = :PCODIGOTERC AND COMPET = :PCOMPET AND SEQ = :PSEQ";

TnDecimal SomaOuZero(fw::TnClientDataSet& ds) {
  return ds.IsEmpty() || ds.Valor(0).EhNulo() ? TnDecimal::DeUnidades(0, 2) : ds.Valor(0).ComoDecimal();
}

}  // namespace

TnDecimal PegarValorTerceiroPgtoServico(TnDMConexao& conexao, const TnChaveTerceiroPgto& pgto, int servico) {
  TnParametros p = ParametrosDoPagamento(pgto);
  p.Adicionar("PSERVICO", servico);
  auto ds = conexao.Abrir(std::string("SELECT SUM(VALOR) FROM TERCEIROPGTOSERVICO") + kCondicaoPagamento +
                              " AND CODIGOSERVICO = :PSERVICO",
                          p);
  return SomaOuZero(*ds);
}

TnDecimal PegarValorBrutoTerceiroPgto(TnDMConexao& conexao, const TnChaveTerceiroPgto& pgto) {
  TnParametros p = ParametrosDoPagamento(pgto);
  p.Adicionar("PDE", kServicoBaseDe).Adicionar("PATE", kServicoBrutoAte);
  auto ds = conexao.Abrir(std::string("SELECT SUM(VALOR) FROM TERCEIROPGTOSERVICO") + kCondicaoPagamento +
                              " AND CODIGOSERVICO BETWEEN :PDE AND :PATE",
                          p);
  return SomaOuZero(*ds);
}

int PegarNumeroBeneficiadosPensaoJudicialTerc(TnDMConexao& conexao, int codigoEmpresa, int codigoTerc, TnData compet) {
  auto ds = conexao.Abrir(
      "SELECT COUNT(*) FROM PENSAOJUDTERC WHERE CODIGOEMPRESA = :E AND CODIGOTERC = :T AND DATAINICIAL <= :C "
      "AND (DATAFINAL IS NULL OR DATAFINAL >= :F)",
      {{"E", codigoEmpresa}, {"T", codigoTerc}, {"C", compet}, {"F", compet.FimDoMes()}});
  return static_cast<int>(ds->Valor(0).ComoInteger());
}

bool TerceiroUsaServicoVariavel(TnDMConexao& conexao, int codigoTerc) {
  auto ds = conexao.Abrir("SELECT UTILIZASERVICOVARIAVEL FROM TERCEIRO WHERE CODIGOTERC = :T", {{"T", codigoTerc}});
  return !ds->IsEmpty() && !ds->Valor(0).EhNulo() && ds->Valor(0).ComoInteger() == 1;
}

int DependentesIRTerceiro(TnDMConexao& conexao, int codigoTerc, TnData compet) {
  auto ds = conexao.Abrir(
      "SELECT COUNT(*) FROM TERCEIRODEPENDENTE WHERE CODIGOTERC = :T AND DATAINICIOIR <= :F "
      "AND (DATAFIMIR IS NULL OR DATAFIMIR >= :C)",
      {{"T", codigoTerc}, {"C", compet.InicioDoMes()}, {"F", compet.FimDoMes()}});
  return static_cast<int>(ds->Valor(0).ComoInteger());
}

TnIRRetidoTerc PegarValorIRRetidoTerc(TnDMConexao& conexao, const TnEntradaIRRetidoTerc& e) {
  TnIRRetidoTerc r;
  if (e.rendimentos.Sinal() <= 0) return r;
  const TnTabelaIRRF tabela = CarregarTabelaIRRF(conexao, e.dataPgto);
  const std::vector<TnFaixaReducaoIRRF> reducoes = CarregarReducaoIRRF(conexao, e.dataPgto);
  const TnResultadoIRRF irrf = CalcularIRRF(
      tabela, reducoes,
      {.rendimentos = e.rendimentos, .inss = e.deducaoINSS, .pensaoAlimenticia = e.pensao, .dependentes = e.dependentes});
  r.base = ArredondarCentavos(std::max(irrf.base, TnDecimal(0)));
  r.imposto = ArredondarCentavos(irrf.imposto);
  if (const TnFaixaImposto* faixa = FaixaIRRF(tabela, irrf.base))
    r.faixa = static_cast<int>(faixa - tabela.faixas.data()) + 1;
  return r;
}

TnIRRetidoTerc PegarIRRFDaBaseTerc(TnDMConexao& conexao, TnData dataPgto, const TnDecimal& base) {
  TnIRRetidoTerc r;
  r.base = base;
  if (base.Sinal() <= 0) return r;
  const TnTabelaIRRF tabela = CarregarTabelaIRRF(conexao, dataPgto);
  const TnFaixaImposto* faixa = FaixaIRRF(tabela, base);
  if (!faixa) return r;
  r.faixa = static_cast<int>(faixa - tabela.faixas.data()) + 1;
  const TnDecimal imposto = ArredondarCentavos(base * faixa->aliquota.Dividir(TnDecimal(100), 6) - faixa->deduzir);
  if (imposto > tabela.retencaoMinima) r.imposto = imposto;
  return r;
}

std::string MontarFiltroPorLista(std::string_view campo, const std::vector<int>& valores, TnParametros& parametros) {
  if (valores.empty()) return "1 = 0";
  std::string filtro = std::string(campo) + " IN (";
  for (std::size_t i = 0; i < valores.size(); ++i) {
    const std::string nome = "PLISTA" + std::to_string(i);
    filtro += (i ? ", :" : ":") + nome;
    parametros.Adicionar(nome, valores[i]);
  }
  return filtro + ")";
}

std::string PegarSQLIncidenciaESocialServicos(const std::vector<int>& servicos, TnParametros& parametros) {
  return "SELECT CODIGOSERVICO, DESCRSERVICO, INCIDESOCIALCP FROM SERVICOTERC WHERE " +
         MontarFiltroPorLista("CODIGOSERVICO", servicos, parametros) + " ORDER BY CODIGOSERVICO";
}

}  // namespace payroll
