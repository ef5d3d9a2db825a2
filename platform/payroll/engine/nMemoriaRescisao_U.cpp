#include "nMemoriaRescisao_U.h"

#include <algorithm>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTextoColuna_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "nCargaRescisao_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/legal/nMemoriaCalculo_U.h"
#include "nReciboFerias_U.h"
#include "nTipoCalculo_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr std::size_t kTamanhoDescricaoMemoria = 500;

struct TnRegraItem {
  int codigo;
  const char* nome;
  const char* regra;
};

// What each item of the termination is and how the calculation takes it.
constexpr TnRegraItem kRegras[] = {
    {kEventoSaldoSalario, "Saldo de salário", "salário / 30 x dias trabalhados"},
    {kEventoIndenizacaoEstabilidade, "Indenização de estabilidade", "salário / 30 x dias de estabilidade"},
    {kEventoGratificacaoRescisoria, "Gratificação rescisória", "salário / 30 x dias de gratificação"},
    {kEventoIndenizacaoArt479, "Indenização art. 479 CLT", "salário / 30 x metade dos dias restantes do contrato"},
    {kEventoDescontoArt480, "Desconto art. 480 CLT", "salário / 30 x metade dos dias restantes do contrato"},
    {kEventoAvisoPrevio, "Aviso prévio indenizado", "remuneração / 30 x dias de aviso indenizado"},
    {kEventoAvisoReavido, "Aviso prévio reavido", "salário / 30 x dias de aviso reavido"},
    {kEventoDecimoTerceiro, "13º salário proporcional", "salário / 12 x avos do ano"},
    {kEventoMedias13, "Médias do 13º salário", "médias / 12 x avos do ano"},
    {kEvento13Indenizado, "13º salário sobre o aviso indenizado", "remuneração / 12 x avos do aviso"},
    {kEventoDescontoAdiantamento13, "Desconto da 1ª parcela do 13º", "parcela já paga no ano"},
    {kEventoFeriasIndenizadas, "Férias vencidas", "remuneração / 30 x dias de férias"},
    {kEventoFeriasIndenizadasUmTerco, "1/3 das férias vencidas", "férias vencidas / 3"},
    {kEventoFeriasIndenizadasDobro, "Férias em dobro", "remuneração / 30 x dias em dobro"},
    {kEventoFeriasIndenizadasDobroUmTerco, "1/3 das férias em dobro", "férias em dobro / 3"},
    {kEventoFeriasProporcionais, "Férias proporcionais", "remuneração / 30 x dias de direito dos avos"},
    {kEventoFeriasProporcionaisTerco, "1/3 das férias proporcionais", "férias proporcionais / 3"},
    {kEventoFeriasAviso, "Férias sobre o aviso indenizado", "remuneração / 30 x dias de direito dos avos do aviso"},
    {kEventoFeriasAvisoTerco, "1/3 das férias sobre o aviso", "férias sobre o aviso / 3"},
    {kEventoSalarioFamilia, "Salário família", "cota da remuneração x filhos, pelos dias do mês"},
    {kEventoINSS, "INSS", "tabela progressiva sobre a base do mês"},
    {kEventoINSS13, "INSS 13º", "tabela progressiva sobre o 13º salário"},
    {kEventoPensaoAlimenticia, "Pensão alimentícia", "percentual sobre os proventos menos o INSS"},
    {kEventoIRRF, "IRRF", "tabela da data de pagamento sobre a base do mês"},
    {kEventoIRRF13, "IRRF 13º", "tributação exclusiva do 13º salário"},
    {kEventoDeducaoIRRF, "Deduções do IRRF", "deduções legais ou desconto simplificado"},
    {kEventoDeducaoIRRF13, "Deduções do IRRF 13º", "deduções legais ou desconto simplificado"},
    {kEventoFGTS, "FGTS do mês", "remuneração do mês x alíquota"},
    {kEventoFGTS13, "FGTS do 13º", "13º salário x alíquota"},
    {kEventoFGTSAviso, "FGTS do aviso indenizado", "aviso indenizado x alíquota"},
    {kEventoFGTSAviso13, "FGTS do 13º do aviso", "13º do aviso x alíquota"},
    {kEventoMultaFGTS, "Multa do FGTS", "saldo para fins rescisórios x percentual da causa"},
    {kEventoTotalProventos, "Total de proventos", "soma dos proventos"},
    {kEventoTotalOutrosProventos, "Total de outros proventos", "soma dos outros proventos"},
    {kEventoTotalDescontos, "Total de descontos", "soma dos descontos"},
    {kEventoLiquido, "Líquido", "proventos + outros proventos - descontos"},
};

std::string NomeERegra(int codigo, const TnEntradaRescisao& e) {
  const bool digitado = std::any_of(e.movimentos.begin(), e.movimentos.end(),
                                    [&](const TnMovimentoRescisao& m) { return m.codigoEvento == codigo; });
  if (digitado) return "Evento " + std::to_string(codigo) + " (lançado no movimento da rescisão)";
  for (const TnRegraItem& r : kRegras)
    if (r.codigo == codigo) return std::string(r.nome) + " (" + r.regra + ")";
  return "Evento " + std::to_string(codigo);
}

std::string LinhaItem(const TnItemRescisao& i, const TnEntradaRescisao& e) {
  return NomeERegra(i.codigoEvento, e) + ": base " + TextoMemoria(i.base.Arredondar(2)) + "; referência " +
         i.referencia.Arredondar(2).ParaTextoBR(2, true) + "; valor " + TextoMemoria(i.valor);
}

void Acrescentar(std::vector<TnLinhaMemoria>& linhas, int codigo, const TnDecimal& valor,
                 std::vector<std::string> textos) {
  for (std::string& t : textos) linhas.push_back({codigo, valor, std::move(t)});
}

}  // namespace

std::vector<TnLinhaMemoria> MemoriaRescisao(const TnEntradaRescisao& e, const TnResultadoRescisao& r) {
  std::vector<TnLinhaMemoria> linhas;
  const TnDecimal pensao = r.Valor(kEventoPensaoAlimenticia);
  for (const TnItemRescisao& i : r.itens) {
    linhas.push_back({i.codigoEvento, i.valor, LinhaItem(i, e)});
    if (i.codigoEvento == kEventoINSS && e.tabelaINSS) {
      // One contribution in the month: the month's other pay shares the brackets.
      const TnDecimal base = r.baseINSS + e.outrosBaseINSS;
      Acrescentar(linhas, i.codigoEvento, i.valor, MemoriaINSS(*e.tabelaINSS, base, "INSS", e.seguradoINSS));
      if (e.outrosINSS.Sinal() > 0)
        linhas.push_back({i.codigoEvento, i.valor,
                          "INSS: já retido nos outros cálculos do mês " + TextoMemoria(e.outrosINSS) +
                              "; devido na rescisão " + TextoMemoria(r.valorINSS)});
    } else if (i.codigoEvento == kEventoINSS13 && e.tabelaINSS) {
      Acrescentar(linhas, i.codigoEvento, i.valor, MemoriaINSS(*e.tabelaINSS, r.baseINSS13, "INSS 13º", e.seguradoINSS));
    } else if (i.codigoEvento == kEventoIRRF && e.tabelaIRRF) {
      Acrescentar(linhas, i.codigoEvento, i.valor,
                  MemoriaIRRF(*e.tabelaIRRF, e.reducoesIRRF,
                              {r.baseIRRF, r.valorINSS, pensao, TnDecimal(), e.dependentesIRRF}, "IRRF"));
    } else if (i.codigoEvento == kEventoIRRF13 && e.tabelaIRRF) {
      // Taxed alone, with the 13th salary's own minimum withholding.
      TnTabelaIRRF tabela13 = *e.tabelaIRRF;
      tabela13.retencaoMinima = e.tabelaIRRF->retencaoMinima13;
      Acrescentar(linhas, i.codigoEvento, i.valor,
                  MemoriaIRRF(tabela13, e.reducoesIRRF,
                              {r.baseIRRF13, r.valorINSS13, TnDecimal(), TnDecimal(), e.dependentesIRRF}, "IRRF 13º"));
    }
  }
  return linhas;
}

void GravarMemoriaRescisao(TnDMConexao& con, const TnRescisaoLida& l, const std::vector<TnLinhaMemoria>& linhas) {
  const TnParametros chave{{"E", l.empresa}, {"C", l.contrato}, {"S", l.sequencia}};
  con.Executar(
      "DELETE FROM MEMORIACALCULO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND COMPLEMENTAR = :S AND "
      "CODIGOPERCALCULO IS NULL AND DATAINICIALFERIAS IS NULL",
      chave);
  if (linhas.empty()) return;
  auto ds = con.Abrir(
      "SELECT COALESCE(MAX(SEQ), 0) FROM MEMORIACALCULO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
      {{"E", l.empresa}, {"C", l.contrato}});
  int seq = static_cast<int>(ds->Fields(0).ComoInt64());
  const int tipoCalculo = static_cast<int>(l.tipoRescisao == kTipoRescisaoNormal
                                               ? TnTipoCalculoFolha::tcRescisao
                                               : TnTipoCalculoFolha::tcRescisaoComplementar);
  int id = 0;
  for (const TnLinhaMemoria& linha : linhas)
    con.Executar(
        "INSERT INTO MEMORIACALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, COMPLEMENTAR, CODIGOTIPOCALC, COMPET, "
        "CODIGOEVENTO, IDEVENTO, VALOREVENTO, DESCFORMULA) VALUES (:E, :C, :SQ, :S, :T, :CP, :EV, :ID, :V, :DF)",
        {{"E", l.empresa},
         {"C", l.contrato},
         {"SQ", ++seq},
         {"S", l.sequencia},
         {"T", tipoCalculo},
         {"CP", l.entrada.dataRescisao.InicioDoMes()},
         {"EV", linha.codigoEvento},
         {"ID", ++id},
         {"V", linha.valor.Arredondar(9)},
         {"DF", CortarCaracteresUTF8(linha.descricao, kTamanhoDescricaoMemoria)}});
}

bool MemoriaPedidaNaRescisao(std::string_view usaMemCalc) {
  const std::string_view valor = ApararEspacos(usaMemCalc);
  return valor.empty() || valor == "1";
}

}  // namespace payroll
