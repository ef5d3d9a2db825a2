/*
 * Writes the eSocial table events S-1000, for the employer, and S-1005, for an establishment. Each
 * writer reads its rows and resolves the validity before it opens the document, and returns an
 * empty TnEventoGerado when the employer or the establishment is not found. The identification and
 * period come first, then the data unless the operation is an exclusion, then any new validity.
 * For S-1005 the resolved validity also picks the GPS row from which the RAT and FAP group is
 * built.
 */
#include "nEscritoresTabelas_U.h"

#include <optional>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "nESocialCfg_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

// The whole dataset is handed to InscricaoEstabelecimento, so the inscription columns must stay in
// this SELECT even though they are not read by name here.
std::unique_ptr<TnClientDataSet> LerEstab(const TnPedidoEvento& p, int codigoEstab) {
  return p.conexao->Abrir(
      "SELECT TIPOINSCR, INSCRFEDERAL, INSCRCAEPF, CODIGOATIVFEDERAL FROM ESTAB "
      "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESTAB = :CODIGOESTAB",
      TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOESTAB", codigoEstab}});
}

bool RegistroInformatizado(const TnPedidoEvento& p) {
  auto ds = p.conexao->Abrir("SELECT REGISTROINFORMAT FROM CFGEMPRESARUV WHERE CODIGOEMPRESA = :CODIGOEMPRESA",
                             TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}});
  // A company without a row, or with any value other than 1, counts as not having the electronic
  // register, so indOptRegEletron becomes 0.
  return !ds->IsEmpty() && ds->FieldByName("REGISTROINFORMAT").ComoString() == "1";
}

void EscreverInfoCadastro(TnDocumentoXMLEvento::TnNo operacao, const TnPedidoEvento& p, const TnCFGEmpresa& cfg) {
  auto info = operacao.Filho("infoCadastro");
  // A missing tax classification leaves classTrib out: the layout names it.
  if (cfg.classifTrib != 0) info.Texto("classTrib", DoisDigitos(cfg.classifTrib));
  info.Texto("indDesFolha", std::to_string(cfg.desoneraFolha));
  info.Texto("indOptRegEletron", RegistroInformatizado(p) ? "1" : "0");
}

// The establishment's GPS parameters in force at a date (CFGESTABRUV names
// the GPS table); none when it names no table or the table has no row yet.
std::unique_ptr<TnClientDataSet> LerGPSEstab(const TnPedidoEvento& p, int codigoEstab, const TnData& data) {
  // Rows that start after the date are filtered out and the newest comes first, so the caller
  // reads the first row only. With rows from 2024-01-01 and 2025-01-01, the date 2024-06-01 gives
  // the 2024 one. Without the descending order an expired row could be taken.
  return p.conexao->Abrir(
      "SELECT G.PERCACRESCFAP, G.PERCRATCOMPROC, G.PERCFAPCOMPROC, G.CODIGOPROCESSOJUDADMRAT, "
      "G.CODIGOPROCESSOJUDADMFAP FROM CFGESTABRUV C JOIN GPS G ON G.CODIGOEMPRESA = C.CODIGOEMPRESA AND "
      "G.CODIGOTABGPS = C.CODIGOTABGPS WHERE C.CODIGOEMPRESA = :CODIGOEMPRESA AND C.CODIGOESTAB = :CODIGOESTAB "
      "AND G.DATAINICIAL <= :DATA ORDER BY G.DATAINICIAL DESC",
      TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOESTAB", codigoEstab}, {"DATA", data}});
}

// aliqGilrat only where the layout asks for it: a RAT or FAP set by a
// process in force (with the process), or the FAP of a building site (CNO).
void EscreverAliqGilrat(TnDocumentoXMLEvento::TnNo dados, const TnPedidoEvento& p, int codigoEstab, int tpInsc,
                        const TnData& iniValid) {
  // The GPS tables are the payroll library's: an installation without it has none.
  if (!TnDicionario::Instancia()->Tabela("GPS")) return;
  auto gps = LerGPSEstab(p, codigoEstab, iniValid);
  if (gps->IsEmpty()) return;
  const int processoRat = gps->FieldByName("CODIGOPROCESSOJUDADMRAT").ComoInteger();
  const int processoFap = gps->FieldByName("CODIGOPROCESSOJUDADMFAP").ComoInteger();
  const TnDecimal fapObra = gps->FieldByName("PERCACRESCFAP").ComoDecimal();
  // Type 4 is the building site's CNO. Any other establishment's PERCACRESCFAP is ignored here,
  // whatever its value.
  const bool fapDaObra = tpInsc == 4 && fapObra != TnDecimal(0);
  // Has to return before the group is created, or an empty aliqGilrat would stay in the document.
  if (processoRat == 0 && processoFap == 0 && !fapDaObra) return;
  auto aliq = dados.Filho("aliqGilrat");
  if (processoRat != 0) {
    const TnDecimal rat = gps->FieldByName("PERCRATCOMPROC").ComoDecimal();
    // Checked only when a process sets the RAT. The comparison accepts exactly 1, 2 or 3, so the
    // conversion to integer below loses nothing: 2.00 is written as 2, and 2.5 is refused.
    if (rat != TnDecimal(1) && rat != TnDecimal(2) && rat != TnDecimal(3))
      FalharCampo(p, "GPS", "PERCRATCOMPROC", "deve ser a alíquota RAT 1, 2 ou 3");
    aliq.Texto("aliqRat", std::to_string(rat.ParaInt64()));
  }
  // A FAP set by a process takes precedence over the building site's own.
  if (processoFap != 0)
    aliq.Texto("fap", TextoFAP(p, gps->FieldByName("PERCFAPCOMPROC").ComoDecimal(), "GPS", "PERCFAPCOMPROC"));
  else if (fapDaObra)
    aliq.Texto("fap", TextoFAP(p, fapObra, "GPS", "PERCACRESCFAP"));
  // Both rates come before both processes: with a RAT and a FAP process the group holds aliqRat,
  // fap, procAdmJudRat and procAdmJudFap. Writing each process beside its rate would change that
  // order.
  if (processoRat != 0) EscreverProcesso(aliq, "procAdmJudRat", p, processoRat);
  if (processoFap != 0) EscreverProcesso(aliq, "procAdmJudFap", p, processoFap);
}

}  // namespace

TnEventoGerado EscreverS1000(const TnPedidoEvento& p) {
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  TnEventoGerado gerado;
  // The employer's information has no validity of its own: the company's eSocial start.
  const TnValidadeTabela validade = ValidadeTabela(p, LerTransacaoEvento(p), cfg, std::nullopt);
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtInfoEmpregador", p.versaoLeiaute));
  auto operacao = IniciarEventoTabela(doc, "evtInfoEmpregador", "infoEmpregador", p, *empregador, cfg, validade, gerado);
  EscreverIniFimValid(operacao.Filho("idePeriodo"), validade);
  // An exclusion carries only its period.
  if (validade.operacao != kOperacaoExclusao) EscreverInfoCadastro(operacao, p, cfg);
  EscreverNovaValidade(operacao, validade);
  gerado.xml = doc.Serializar();
  return gerado;
}

TnEventoGerado EscreverS1005(const TnPedidoEvento& p) {
  // A request without the establishment's code is an error, while a code with no ESTAB row below
  // just gives nothing to send.
  const TnValor codigoEstab = ChaveDoPedido(p, "CODIGOESTAB");
  if (codigoEstab.EhNulo())
    throw EnGeracaoXML("Empresa " + std::to_string(p.codigoEmpresa) + ", evento " + p.evento +
                       ": estabelecimento (CODIGOESTAB) não informado.");
  auto estab = LerEstab(p, codigoEstab.ComoInteger());
  if (estab->IsEmpty()) return {};
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  const auto [tpInsc, nrInsc] = InscricaoEstabelecimento(p, *estab);
  // No dates are taken from the establishment's row, hence nullopt.
  const TnValidadeTabela validade = ValidadeTabela(p, LerTransacaoEvento(p), cfg, std::nullopt);
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtTabEstab", p.versaoLeiaute));
  auto operacao = IniciarEventoTabela(doc, "evtTabEstab", "infoEstab", p, *empregador, cfg, validade, gerado);
  auto ide = operacao.Filho("ideEstab");
  ide.Texto("tpInsc", std::to_string(tpInsc)).TextoOpcional("nrInsc", nrInsc);
  EscreverIniFimValid(ide, validade);
  if (validade.operacao != kOperacaoExclusao) {
    auto dados = operacao.Filho("dadosEstab");
    // Only the digits of the activity code are sent, and a blank code leaves cnaePrep out.
    dados.TextoOpcional("cnaePrep", SoDigitos(estab->FieldByName("CODIGOATIVFEDERAL").ComoString()));
    // The GPS parameters in force at the validity the event carries.
    const TnData inicio = TnData::LerISO(validade.iniValid + "-01").value_or(cfg.dataInicial);
    // The period has only year and month, so 2024-01 is read as 2024-01-01 and a GPS row that
    // starts on 2024-01-15 is not yet in force. If the period does not form a date, the
    // configuration's initial date is used.
    EscreverAliqGilrat(dados, p, codigoEstab.ComoInteger(), tpInsc, inicio);
  }
  // Comes after dadosEstab, since the new validity closes the operation group.
  EscreverNovaValidade(operacao, validade);
  gerado.xml = doc.Serializar();
  return gerado;
}

namespace {
// The code given here is what a request's event must match to reach the writer.
const TnRegistroEscritor kS1000("S-1000", EscreverS1000);
const TnRegistroEscritor kS1005("S-1005", EscreverS1005);
}  // namespace

}  // namespace bookkeeping
