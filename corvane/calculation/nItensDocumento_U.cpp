/*
 * Gathers what printed payroll documents have in common and shapes it into report records. A
 * caller reads the employer's header and establishments, builds the query parameters for company
 * and period, joins EVENTO through the version condition, and passes the rows to the receipt
 * filler. The filler leaves the totaliser rows out of the columns, then goes back to the same list
 * for the totals, so the rows must reach it with the totalisers included.
 */
#include "nItensDocumento_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/report/nConjuntoRelatorio_U.h"
#include "platform/report/nRelatorioDocumento_U.h"

namespace corvane {

using namespace fw;
using report::TnRegistroRelatorio;

namespace {

bool EhProventoDocumento(int tipo) { return tipo == 1 || tipo == 2 || tipo == 5; }
bool EhDescontoDocumento(int tipo) { return tipo == 3 || tipo == 6; }

// Empty text becomes a default decimal, so a totaliser that is absent can still take part in a
// sum.
TnDecimal DecimalDocumento(const std::string& texto) {
  return texto.empty() ? TnDecimal() : TnDecimal::DeDigitado(texto);
}

}  // namespace

std::string CondicaoVersaoEvento(const std::string& ev, const std::string& item) {
  // With versions starting in December and February and :DF in January, MAX gives December. If
  // February is the only version, MAX finds no row and yields null, so COALESCE takes MIN,
  // February. Both aliases are pasted in as SQL text, so they must be identifiers set by the code.
  return ev + ".CODIGOEVENTO = " + item + ".CODIGOEVENTO AND " + ev +
         ".DATAINICIAL = COALESCE((SELECT MAX(VX.DATAINICIAL) FROM EVENTO VX WHERE VX.CODIGOEVENTO = " + item +
         ".CODIGOEVENTO AND VX.DATAINICIAL <= :DF), (SELECT MIN(VY.DATAINICIAL) FROM EVENTO VY WHERE "
         "VY.CODIGOEVENTO = " + item + ".CODIGOEVENTO))";
}

std::string TnEmpregadorDocumento::NomeEstab(const std::string& codigo) const {
  // A code that is not in the list comes back alone, without a name.
  for (const TnRegistroRelatorio& e : estabelecimentos)
    if (e.Campo("CODIGOESTAB") == codigo) return codigo + " - " + e.Campo("NOMEESTAB");
  return codigo;
}

TnEmpregadorDocumento LerEmpregadorDocumento(TnDMConexao& conexao, int empresa) {
  TnEmpregadorDocumento d;
  d.estabelecimentos = report::LerConjunto(
      conexao,
      "SELECT S.CODIGOESTAB, S.NOMEESTAB, S.INSCRFEDERAL FROM ESTAB S WHERE S.CODIGOEMPRESA = :E ORDER BY "
      "S.CODIGOESTAB",
      {{"E", empresa}});
  const auto empresas =
      report::LerConjunto(conexao, "SELECT NOMEEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA = :E", {{"E", empresa}});
  // Stops here for an unknown company, because front() below needs at least one row.
  if (empresas.empty()) throw std::runtime_error("Empresa não encontrada: " + std::to_string(empresa));
  d.cabecalho.Com("EMPRESA", empresas.front().Campo("NOMEEMPRESA"));
  // The head office's inscription (establishment 1, else the first).
  std::string cnpj;
  // With codes 0 and 1, the inscription of 0 is taken first and then replaced by that of 1.
  for (const TnRegistroRelatorio& e : d.estabelecimentos)
    if (cnpj.empty() || e.Campo("CODIGOESTAB") == "1") cnpj = e.Campo("INSCRFEDERAL");
  d.cabecalho.Com("CNPJ", cnpj);
  return d;
}

TnParametros ParametrosPeriodoDocumento(TnDMConexao& conexao, int empresa, int periodo) {
  // Without a period DI and DF stay unbound, so a query using CondicaoVersaoEvento needs a
  // positive period or its own :DF.
  if (periodo <= 0) return TnParametros{{"E", empresa}};
  auto datas = conexao.Abrir(
      "SELECT DATAINICIALFOLHA, DATAFINALFOLHA FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
      {{"E", empresa}, {"P", periodo}});
  if (datas->Eof())
    throw EnParam(report::documento::kCodigoPerCalculo, "Período de cálculo " + std::to_string(periodo) +
                                                            " não encontrado na empresa " + std::to_string(empresa));
  return TnParametros{{"E", empresa},
                      {"DI", datas->FieldByName("DATAINICIALFOLHA").Valor()},
                      {"DF", datas->FieldByName("DATAFINALFOLHA").Valor()}};
}

void PreencherItensRecibo(const std::vector<TnRegistroRelatorio>& itens, TnRegistroRelatorio& recibo) {
  auto& linhas = recibo.conjuntos["ITENS"];
  auto& informativos = recibo.conjuntos["INFORMATIVOS"];
  for (const TnRegistroRelatorio& i : itens) {
    const int codigo = InteiroDeTextoOuZero(i.Campo("CODIGOEVENTO"));
    if (payroll::EhEventoTotalizador(codigo)) continue;
    const int tipo = InteiroDeTextoOuZero(i.Campo("TIPOEVENTO"));
    TnRegistroRelatorio l;
    l.Com("CODIGO", i.Campo("CODIGOEVENTO")).Com("DESCRICAO", i.Campo("DESCREVENTO"));
    // Only the exact text "0,00" is blanked.
    l.Com("REFERENCIA", i.Campo("REFEREVENTO") == "0,00" ? std::string() : i.Campo("REFEREVENTO"));
    // The system test comes before the type: a system event of type 1 still goes to INFORMATIVOS.
    if (!payroll::EhEventoSistema(codigo) && EhProventoDocumento(tipo)) {
      linhas.push_back(l.Com("PROVENTO", i.Campo("VALOREVENTO")));
    } else if (!payroll::EhEventoSistema(codigo) && EhDescontoDocumento(tipo)) {
      linhas.push_back(l.Com("DESCONTO", i.Campo("VALOREVENTO")));
    } else {
      informativos.push_back(l.Com("VALOR", i.Campo("VALOREVENTO")));
    }
  }
  if (!informativos.empty()) recibo.Com("TEMINFORMATIVOS", "1");
  const std::string proventos = ValorItemDocumento(itens, payroll::kEventoTotalProventos);
  const std::string outros = ValorItemDocumento(itens, payroll::kEventoTotalOutrosProventos);
  // With "100,00" and "50,25" stored the total is "150,25"; without the second totaliser the first
  // is copied as stored text.
  recibo.Com("TOTALPROVENTOS", outros.empty() ? proventos
                                              : (DecimalDocumento(proventos) + DecimalDocumento(outros))
                                                    .Arredondar(2)
                                                    .ParaTextoBR(2));
  recibo.Com("TOTALDESCONTOS", ValorItemDocumento(itens, payroll::kEventoTotalDescontos));
  recibo.Com("LIQUIDO", ValorItemDocumento(itens, payroll::kEventoLiquido));
}

// Codes are compared as text, so 5021 does not match "05021"; the first matching row wins.
std::string ValorItemDocumento(const std::vector<TnRegistroRelatorio>& itens, int codigo, const char* campo) {
  const std::string texto = std::to_string(codigo);
  for (const TnRegistroRelatorio& i : itens)
    if (i.Campo("CODIGOEVENTO") == texto) return i.Campo(campo);
  return {};
}

}  // namespace corvane
