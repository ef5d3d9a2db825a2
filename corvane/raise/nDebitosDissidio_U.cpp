/*
 * Guards a recalculation against debts that already exist. VerificarRecibosDissidio only reads and
 * throws at the first company with a blocking receipt. For GPS debts, PegarDebitosGPSDissidio
 * lists them, ConfirmarLimpezaDebitosGPS asks about that list, and LimparDebitosGPSDissidio turns
 * it into one clearing run per company. The list must stay ordered by company between these steps,
 * because the clearing recognises a repeated company only when its entries are adjacent.
 */
#include "nDebitosDissidio_U.h"

#include <stdexcept>
#include <string>

#include "corvane/debts/clearing/nRuvDPLimparDebitoBase_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kClasseLimpezaGPSDissidio = "TnRuvDPLimparDebitoGPSEmpresa";
// A LIKE pattern: the percent sign accepts any ending after the fixed prefix.
constexpr const char* kOrigemDebitoGPSDissidio = "RUV-GPS(EMP)%";
constexpr const char* kTipoGPSDissidio = "9";

}  // namespace

void VerificarRecibosDissidio(const TnSelecaoDissidio& selecao, const std::vector<int>& empresas, int tipoCalc,
                              TnData inicio, TnData fim) {
  for (const int empresa : empresas) {
    TnParametros p{{"E", TnValor(empresa)},
                   {"D", TnValor(selecao.dissidio)},
                   {"G", TnValor(selecao.PegarPeriodoAgrupador(empresa))},
                   {"S", TnValor(1)}};
    std::string doTipo;
    // The type condition and its parameter are added together, so :T is bound only when the
    // statement mentions it; zero or less means periods of any type.
    if (tipoCalc > 0) {
      doTipo = " AND P.CODIGOTIPOCALC = :T";
      p.Adicionar("T", TnValor(tipoCalc));
    }
    p.Tipado("I", TnValor(inicio), TnTipoCampo::Date).Tipado("F", TnValor(fim), TnTipoCampo::Date);
    // COALESCE makes a debt without a situation count as 0, which differs from 1 and so blocks the
    // run. A debt in situation 1 blocks it only when it has a protocol.
    auto n = ExecutarSQL(
        "SELECT COUNT(*) AS N FROM DEBITOFOLHA DF WHERE DF.CODIGOEMPRESA = :E AND "
        "(COALESCE(DF.SITUACAODEBITO, 0) <> :S OR DF.CODIGOPROTOCOLO IS NOT NULL) AND DF.CODIGOPERCALCULO IN "
        "(SELECT P.CODIGOPERCALCULO FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = :E AND P.CODIGOSINDDISSIDIOEMP = :D "
        "AND P.CODIGOPERCALCULOAGRUPADOR = :G AND P.COMPET BETWEEN :I AND :F" + doTipo + ")",
        p);
    if (n->FieldByName("N").Valor().ComoInt64() > 0) throw std::runtime_error(kMsgRecibosBaixadosDissidio);
  }
}

TnDebitosGPSDissidio PegarDebitosGPSDissidio(const TnSelecaoDissidio& selecao) {
  TnParametros p{{"D", TnValor(selecao.dissidio)}, {"CP", TnValor("1")}, {"O", TnValor(kOrigemDebitoGPSDissidio)}};
  // The company filter applies to the company of the grouping period, while the rows returned
  // carry the company of the tax itself. It is built before the query because it receives the same
  // parameter set.
  const std::string filtro = selecao.FiltrarEmpresas("P.CODIGOEMPRESAAGRUPADOR", p);
  // Several calculated taxes can point to the same GPS debt, so DISTINCT lists each company and
  // key once. LimparDebitosGPSDissidio depends on the ordering by company.
  auto ds = ExecutarSQL(
      "SELECT DISTINCT I.CODIGOEMPRESA, I.CHAVEDEBITOGPS FROM IMPOSTOCALCULO I JOIN PERIODOCALCULO P ON "
      "P.CODIGOEMPRESA = I.CODIGOEMPRESA AND P.CODIGOPERCALCULO = I.CODIGOPERCALCULO JOIN DEBITOGPS D ON "
      "D.CODIGOEMPRESA = I.CODIGOEMPRESA AND D.CHAVEDEBITOGPS = I.CHAVEDEBITOGPS WHERE I.COMPROCESSO = :CP AND "
      "P.CODIGOSINDDISSIDIOEMP = :D AND D.CHAVEORIGEM LIKE :O" +
          filtro + " ORDER BY I.CODIGOEMPRESA, I.CHAVEDEBITOGPS",
      p);
  TnDebitosGPSDissidio r;
  for (ds->First(); !ds->Eof(); ds->Next())
    r.emplace_back(ds->FieldByName("CODIGOEMPRESA").ComoInteger(), ds->FieldByName("CHAVEDEBITOGPS").Valor().ComoInt64());
  return r;
}

bool ConfirmarLimpezaDebitosGPS(const TnDebitosGPSDissidio& debitos) {
  std::string texto;
  for (const auto& [empresa, chave] : debitos)
    texto += ", Código Empresa: " + std::to_string(empresa) + ", Débito de GPS: " + std::to_string(chave) + "\r\n";
  // Each entry starts with a comma; this removes the one before the first.
  texto.erase(0, 1);
  // The dialog's result is compared with the position of the button, so "Sim" must stay first in
  // the list.
  return nMessageDlg(kMsgPerguntaDebitoGPS + texto + "\r\n" + kMsgRealizarLimpezaImposto, TnTipoDialogo::Confirmacao,
                     {"Sim", "Não"}) == 0;
}

void LimparDebitosGPSDoAgrupador(report::TnDMPowerParam& processo, TnNoMensagem* titulo, int empresa, int agrupador,
                                 TnData inicio, TnData fim) {
  report::TnSubProcesso modulo(kClasseLimpezaGPSDissidio, limpeza::kSufixo);
  // A borrowed pointer: it is taken from a reference and never deleted here.
  TnRuvDPLimparDebitoBase* limpar = &LimpezaDoProcesso(modulo, kClasseLimpezaGPSDissidio, processo, titulo);
  limpar->SetControlValues(limpeza::kDataInicial, inicio.ParaTextoBR());
  limpar->SetControlValues(limpeza::kDataFinal, fim.ParaTextoBR());
  limpar->SetControlValues(limpeza::kCodigoEmpresa, std::to_string(empresa));
  limpar->SetControlValues(limpeza::kTipoGPS1, kTipoGPSDissidio);
  // The period handed over is the grouping one, not a period of the raise itself.
  limpar->SetControlValues(limpeza::kCodigoPerCalculo, std::to_string(agrupador));
  // The remaining filters are explicitly set to empty, which leaves the dates, the company, the
  // GPS kind and the grouping period as the values that delimit the run.
  for (const char* alias : {limpeza::kCodigoGrupoProc, limpeza::kCodigoEstab, limpeza::kValorMinimo,
                            limpeza::kValorMaximo, limpeza::kCodigoGrupoImposto, limpeza::kCodigoImposto,
                            limpeza::kVariacaoImposto})
    limpar->SetControlValues(alias, "");
  limpar->Executar();
  limpar->SetMsgTreeLista(nullptr);
}

void LimparDebitosGPSDissidio(report::TnDMPowerParam& processo, const TnSelecaoDissidio& selecao,
                              const TnDebitosGPSDissidio& debitos, TnData inicio, TnData fim) {
  TnNoMensagem* titulo = processo.MsgTree(TnTipoMensagem::AvisoFinal, kMsgDebitosEmpresa);
  // Starts at a value no company is expected to have, so the first entry is not taken for a
  // repetition.
  int anterior = -1;
  for (const auto& [empresa, chave] : debitos) {
    // The key is not used for clearing, since one run covers the company's whole grouping period.
    // Entries (1, 10), (1, 11), (2, 5) give two runs, one for company 1 and one for company 2.
    if (empresa == anterior) continue;
    anterior = empresa;
    LimparDebitosGPSDoAgrupador(processo, titulo, empresa, selecao.PegarPeriodoAgrupador(empresa), inicio, fim);
  }
}

}  // namespace corvane
