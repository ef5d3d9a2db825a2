#include "nRendimentosAcumulados_U.h"

#include "nEscritorBase_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

// The registry's kinds of the lawyer's inscription: 1 CPF, 2 CNPJ.
constexpr int kInscricaoAdvogadoCPF = 1;
constexpr int kInscricaoAdvogadoCNPJ = 2;

TnDecimal DecimalOuZeroRRA(const TnClientDataSet& ds, const char* campo) {
  return ds.FieldByName(campo).EhNulo() ? TnDecimal(0) : ds.FieldByName(campo).ComoDecimal();
}

}  // namespace

bool ReciboDeRRA(const TnPedidoEvento& p, const char* tabela, const std::string& condicao,
                 const TnParametros& parametros) {
  return !p.conexao->Abrir(std::string("SELECT 1 FROM ") + tabela + " WHERE " + condicao + " AND INDRRA = 'S'",
                           parametros, 1)
              ->IsEmpty();
}

TnInfoRRA LerInfoRRA(const TnPedidoEvento& p, int codigoFuncContr, const TnData& pagamento) {
  const TnData ano = TnData::DeAnoMesDia(pagamento.Ano(), 1, 1);
  auto ds = p.conexao->Abrir(
      "SELECT R.NATUREZARRA, R.NUMPROCESSO, R.TIPOINSCRADV, R.INSCRFEDERALADV, R.VALORPAGOADV, D.DESPESAACAOJUD, "
      "D.QTDEMESES FROM RENDRECEBACUM R JOIN RENDRECEBACUMDET D ON D.CODIGOEMPRESA = R.CODIGOEMPRESA AND "
      "D.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND D.ANOBASE = R.ANOBASE AND D.SEQ = R.SEQ WHERE R.CODIGOEMPRESA = :E "
      "AND R.CODIGOFUNCCONTR = :F AND R.ANOBASE >= :A1 AND R.ANOBASE < :A2 AND D.MES = :M ORDER BY R.SEQ",
      TnParametros{{"E", p.codigoEmpresa},
                   {"F", codigoFuncContr},
                   {"A1", ano},
                   {"A2", ano.SomarMeses(12)},
                   {"M", pagamento.Mes()}});
  const std::string doPagamento = "do contrato " + std::to_string(codigoFuncContr) + " para o pagamento de " +
                                  pagamento.ParaTextoBR() + " de rendimentos recebidos acumuladamente";
  if (ds->IsEmpty())
    FalharCampo(p, "RENDRECEBACUM", "NUMPROCESSO",
                doPagamento + " não informado (o registro de RRA do ano-base com o mês do pagamento)");
  if (ds->RecordCount() > 1)
    FalharCampo(p, "RENDRECEBACUM", "NUMPROCESSO",
                doPagamento + " ambíguo: mais de um registro de RRA do ano-base tem o mês do pagamento");
  TnInfoRRA rra;
  rra.nrProcRRA = SoDigitos(TextoAparado(*ds, "NUMPROCESSO"));
  if (rra.nrProcRRA.size() == 20)
    rra.tpProcRRA = 2;
  else if (rra.nrProcRRA.size() == 17 || rra.nrProcRRA.size() == 21)
    rra.tpProcRRA = 1;
  else
    FalharCampo(p, "RENDRECEBACUM", "NUMPROCESSO",
                doPagamento + " sem 20 algarismos (judicial) nem 17 ou 21 (administrativo)");
  rra.descRRA = TextoAparado(*ds, "NATUREZARRA").substr(0, 50);
  if (rra.descRRA.empty()) FalharCampo(p, "RENDRECEBACUM", "NATUREZARRA", doPagamento + " não informado");
  rra.qtdMesesRRA = DecimalOuZeroRRA(*ds, "QTDEMESES").Arredondar(1);
  if (rra.qtdMesesRRA.Sinal() <= 0 || rra.qtdMesesRRA > TnDecimal::DeTexto("999.9"))
    FalharCampo(p, "RENDRECEBACUMDET", "QTDEMESES", doPagamento + " deve ser maior que 0 e até 999,9");
  rra.custas = DecimalOuZeroRRA(*ds, "DESPESAACAOJUD");
  rra.advogados = DecimalOuZeroRRA(*ds, "VALORPAGOADV");
  if (rra.advogados.Sinal() > 0) {
    const int tipo = InteiroOuZero(*ds, "TIPOINSCRADV");
    rra.nrInscAdv = SoDigitos(TextoAparado(*ds, "INSCRFEDERALADV"));
    rra.tpInscAdv = tipo == kInscricaoAdvogadoCNPJ ? 1 : tipo == kInscricaoAdvogadoCPF ? 2 : 0;
    if (rra.tpInscAdv == 0 || rra.nrInscAdv.size() != (rra.tpInscAdv == 1 ? 14u : 11u))
      FalharCampo(p, "RENDRECEBACUM", "INSCRFEDERALADV", doPagamento + ": CPF ou CNPJ do advogado inválido");
  }
  return rra;
}

void EscreverInfoRRA(TnDocumentoXMLEvento::TnNo dmDev, const TnInfoRRA& rra) {
  dmDev.Texto("indRRA", "S");
  auto info = dmDev.Filho("infoRRA");
  info.Texto("tpProcRRA", std::to_string(rra.tpProcRRA))
      .Texto("nrProcRRA", rra.nrProcRRA)
      .Texto("descRRA", rra.descRRA)
      .Texto("qtdMesesRRA", rra.qtdMesesRRA.Arredondar(1).ParaTexto());
  if (rra.custas.Sinal() > 0 || rra.advogados.Sinal() > 0)
    info.Filho("despProcJud")
        .Texto("vlrDespCustas", ValorESocial(rra.custas))
        .Texto("vlrDespAdvogados", ValorESocial(rra.advogados));
  if (rra.tpInscAdv != 0)
    info.Filho("ideAdv")
        .Texto("tpInsc", std::to_string(rra.tpInscAdv))
        .Texto("nrInsc", rra.nrInscAdv)
        .Texto("vlrAdv", ValorESocial(rra.advogados));
}

}  // namespace bookkeeping
