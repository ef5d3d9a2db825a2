/*
 * Builds the XML of the three EFD-Reinf table events, R-1000, R-1050 and R-1070. Each writer reads
 * its rows first and returns an empty TnEventoGerado when the employer or the keyed record is not
 * there, while a value that breaks a rule is refused through FalharCampo with table and column.
 * Only then does it open the document, the operation group and the identification with its
 * validity, in the order the elements must appear. An exclusion stops at the identification; the
 * other operations add the data, and an alteration may end with a new validity. The registrations
 * at the end tie each event code to its writer.
 */
#include "nEscritoresTabelasReinf_U.h"

#include <optional>
#include <string>
#include <vector>

#include "nDocumentoXMLEvento_U.h"
#include "nESocialCfg_U.h"
#include "nEscritorBase_U.h"
#include "nEscritorProcesso_U.h"
#include "nEscritorReinfBase_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

using TnNo = TnDocumentoXMLEvento::TnNo;

// The operation group of a table event under its info group, and the
// validity's identification group under it.
TnNo OperacaoTabelaReinf(TnNo evento, const char* grupoInfo, const TnPedidoEvento& p, const TnValidadeTabela& v) {
  // The group's name comes from the operation resolved in the validity, so an initial load also
  // ends up under inclusao.
  return evento.Filho(grupoInfo).Filho(NomeOperacaoTabela(p, v.operacao));
}

// Written last by the three writers, after the data group, because elements keep the order in
// which they are added. An alteration whose transaction starts validity in 2025-04 gets
// novaValidade/iniValid 2025-04; an inclusion, an exclusion or an alteration without a new date
// gets no group at all.
void EscreverNovaValidadeReinf(TnNo operacao, const TnValidadeTabela& v) {
  if (v.operacao != kOperacaoAlteracao || v.novaValidade.empty()) return;
  operacao.Filho("novaValidade").Texto("iniValid", v.novaValidade);
}

// ---- R-1000

void EscreverInfoCadastroR1000(TnNo operacao, const TnPedidoEvento& p, const TnCFGEmpresa& cfg,
                               const TnCFGReinf& reinf) {
  // classTrib is written with two digits, so only 1 to 99 fits; an unset classification of 0 is
  // refused here instead of being left out.
  if (cfg.classifTrib <= 0 || cfg.classifTrib > 99) FalharCampo(p, "ESOCIALCFG", "CLASSIFTRIB", "não informado");
  if (cfg.desoneraFolha != 0 && cfg.desoneraFolha != 1) FalharCampo(p, "ESOCIALCFG", "DESNONERAFOLHA", "deve ser 0 ou 1");
  // The contact's CPF and name are both required, while an empty phone or e-mail merely leaves its
  // element out.
  if (reinf.cpfContato.empty())
    FalharCampo(p, "ESOCIALCFG", "CPFCONTATOREINF", "(contato do contribuinte na EFD-Reinf) não informado");
  if (reinf.nomeContato.empty())
    FalharCampo(p, "ESOCIALCFG", "NOMECONTATOREINF", "(contato do contribuinte na EFD-Reinf) não informado");
  auto info = operacao.Filho("infoCadastro");
  info.Texto("classTrib", DoisDigitos(cfg.classifTrib))
      .Texto("indEscrituracao", reinf.indEscrituracao)
      .Texto("indDesoneracao", std::to_string(cfg.desoneraFolha))
      .Texto("indAcordoIsenMulta", reinf.indAcordoIsenMulta);
  info.Filho("contato")
      .Texto("nmCtt", reinf.nomeContato.substr(0, 70))
      .Texto("cpfCtt", reinf.cpfContato)
      .TextoOpcional("foneFixo", reinf.foneContato.substr(0, 13))
      .TextoOpcional("email", reinf.emailContato.substr(0, 60));
}

// ---- R-1050

// The company's linked entity whose CNPJ (digits) the key names.
struct TnEntidadeLigadaReinf {
  int tipo = 0;
  std::string cnpj;
};
// Compares digits in code because the column may hold a mask: a row with 33.555.777/0001-71
// matches the key 33555777000171. The first match wins. The caller passes digits only, and a null
// TIPOENTLIG comes back as 0, which the range check of the writer refuses.
std::optional<TnEntidadeLigadaReinf> LerEntidadeLigadaReinf(const TnPedidoEvento& p, const std::string& cnpj) {
  auto ds = p.conexao->Abrir("SELECT INSCRFEDERAL, TIPOENTLIG FROM ENTIDADELIGADA WHERE CODIGOEMPRESA = :CODIGOEMPRESA",
                             TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}});
  for (; !ds->Eof(); ds->Next()) {
    if (SoDigitos(TextoAparado(*ds, "INSCRFEDERAL")) != cnpj) continue;
    return TnEntidadeLigadaReinf{InteiroOuZero(*ds, "TIPOENTLIG"), cnpj};
  }
  return std::nullopt;
}

// ---- R-1070

void EscreverProcessoR1070(TnNo ide, const TnPedidoEvento& p, const TnClientDataSet& proc, int tipo, int processo) {
  // Only a judicial process states who brought it, and the element has to precede the suspensions.
  if (tipo == kProcessoJudicial) {
    const int autoria = InteiroOuZero(proc, "INDAUTORIA");
    if (autoria != 1 && autoria != 2)
      FalharCampo(p, "PROCESSOJUDADM", "INDAUTORIA", "do processo judicial deve ser 1 ou 2");
    ide.Texto("indAutoria", std::to_string(autoria));
  }
  // Counts the suspensions written, not the rows read: 51 rows of which one has indicator 14 give
  // 50 and pass, while a 51st written one is refused before it is added.
  int escritas = 0;
  for (const TnSuspensaoProcesso& s : LerSuspensoesProcesso(p, processo, kMateriaTributaria)) {
    if (s.indSusp == kIndSuspSomenteESocial) continue;
    if (++escritas > kMaxSuspensoesR1070)
      FalharCampo(p, "PROCESSOJUDADMINDICSUSP", "CODIGOINDICSUSP",
                  "do processo " + std::to_string(processo) + " com mais de 50 suspensões");
    EscreverSuspensaoProcesso(ide, s);
  }
  // Reached with zero only when every suspension read was skipped for indicator 14.
  if (escritas == 0)
    FalharCampo(p, "PROCESSOJUDADMINDICSUSP", "INDSUSP",
                "do processo " + std::to_string(processo) + " sem suspensão que a EFD-Reinf receba (todas 14)");
  // The court's data closes the group, after the suspensions.
  if (tipo == kProcessoJudicial) EscreverDadosProcJudCadastro(ide, p, proc);
}

}  // namespace

TnEventoGerado EscreverR1000(const TnPedidoEvento& p) {
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  // The taxpayer has no validity dates of its own, hence nullopt; the period is resolved from the
  // transaction and the configuration.
  const TnValidadeTabela validade = ValidadeTabela(p, LerTransacaoReinf(p), cfg, std::nullopt);
  TnEventoGerado gerado;
  // The namespace uses the schema's name, evtInfoContribuinte, which differs from the event
  // element evtInfoContri below; both must stay as they are.
  TnDocumentoXMLEvento doc("Reinf", EspacoNomesDoPedidoReinf(p, "evtInfoContribuinte"));
  auto evento = IniciarEventoReinf(doc, {"evtInfoContri"}, p, *empregador, cfg, gerado);
  auto operacao = OperacaoTabelaReinf(evento, "infoContri", p, validade);
  EscreverIniFimValid(operacao.Filho("idePeriodo"), validade);
  // LerCFGReinf runs only on this branch, so an exclusion does not depend on the contact being
  // filled in.
  if (validade.operacao != kOperacaoExclusao) EscreverInfoCadastroR1000(operacao, p, cfg, LerCFGReinf(p, cfg));
  EscreverNovaValidadeReinf(operacao, validade);
  gerado.xml = doc.Serializar();
  return gerado;
}

TnEventoGerado EscreverR1050(const TnPedidoEvento& p) {
  const std::string cnpj = SoDigitos(TextoDaChaveReinf(p, "INSCRFEDERAL"));
  if (cnpj.empty()) FalharCampo(p, "ENTIDADELIGADA", "INSCRFEDERAL", "da entidade ligada não informado");
  const std::optional<TnEntidadeLigadaReinf> entidade = LerEntidadeLigadaReinf(p, cnpj);
  // An entity that is not registered means nothing to send, not an error. This comes before the
  // layout check, so an unknown CNPJ gives an empty result under an old layout too.
  if (!entidade) return {};
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  // The normalised name has two-digit parts, so text order is version order: 2.1.1 becomes
  // v2_01_01 and passes, v2_01_00 is refused.
  if (NomeVersaoReinf(p.versaoLeiaute) < "v2_01_01")
    throw EnGeracaoXML("Empresa " + std::to_string(p.codigoEmpresa) +
                       ", evento R-1050: o leiaute da EFD-Reinf configurado é anterior ao 2.1.01.");
  // Checked after the lookup, so a registered entity with a shorter number, such as an 11-digit
  // one, is reported instead of passing for unregistered.
  if (entidade->cnpj.size() != 14) FalharCampo(p, "ENTIDADELIGADA", "INSCRFEDERAL", cnpj + " não tem 14 dígitos");
  const TnValidadeTabela validade = ValidadeTabela(p, LerTransacaoReinf(p), cfg, std::nullopt);
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("Reinf", EspacoNomesDoPedidoReinf(p, "evt1050TabLig"));
  auto evento = IniciarEventoReinf(doc, {"evtTabLig"}, p, *empregador, cfg, gerado);
  auto operacao = OperacaoTabelaReinf(evento, "infoLig", p, validade);
  auto ide = operacao.Filho("ideEntLig");
  // An exclusion identifies the entity by CNPJ and period alone, so one whose kind is outside 1 to
  // 4 can still be excluded.
  if (validade.operacao != kOperacaoExclusao) {
    if (entidade->tipo < 1 || entidade->tipo > 4)
      FalharCampo(p, "ENTIDADELIGADA", "TIPOENTLIG", "da entidade " + cnpj + " deve ser 1 a 4");
    ide.Texto("tpEntLig", std::to_string(entidade->tipo));
  }
  ide.Texto("cnpjLig", entidade->cnpj);
  EscreverIniFimValid(ide, validade);
  EscreverNovaValidadeReinf(operacao, validade);
  gerado.xml = doc.Serializar();
  return gerado;
}

TnEventoGerado EscreverR1070(const TnPedidoEvento& p) {
  const int processo = ProcessoDaChave(p);
  auto proc = LerCadastroProcesso(p, processo);
  if (proc->IsEmpty()) return {};
  // A null MATPROC reads as 0 and is refused like any other matter.
  if (InteiroOuZero(*proc, "MATPROC") != kMateriaTributaria)
    FalharCampo(p, "PROCESSOJUDADM", "MATPROC", "do processo " + std::to_string(processo) + " não é 1 (tributária)");
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  const auto [tipo, nrProc] = IdentificarProcessoCadastro(p, *proc);
  if (tipo != kProcessoAdministrativo && tipo != kProcessoJudicial)
    FalharCampo(p, "PROCESSOJUDADM", "NUMEROPROC", "não é de processo administrativo nem judicial");
  // Unlike the other two events, the process brings its own start and end dates into the validity.
  const TnValidadeTabela validade =
      ValidadeTabela(p, LerTransacaoReinf(p), cfg, DataOuNadaProcesso(proc->FieldByName("DATAINICIALVAL").Valor()),
                     DataOuNadaProcesso(proc->FieldByName("DATAFINALVAL").Valor()));
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("Reinf", EspacoNomesDoPedidoReinf(p, "evtTabProcesso"));
  auto evento = IniciarEventoReinf(doc, {"evtTabProcesso"}, p, *empregador, cfg, gerado);
  auto operacao = OperacaoTabelaReinf(evento, "infoProcesso", p, validade);
  auto ide = operacao.Filho("ideProcesso");
  ide.Texto("tpProc", std::to_string(tipo)).Texto("nrProc", nrProc);
  EscreverIniFimValid(ide, validade);
  // Skipped on exclusion, so a process whose suspensions all have indicator 14 can still be
  // excluded.
  if (validade.operacao != kOperacaoExclusao) EscreverProcessoR1070(ide, p, *proc, tipo, processo);
  EscreverNovaValidadeReinf(operacao, validade);
  gerado.xml = doc.Serializar();
  return gerado;
}

namespace {
// These objects exist for their constructors, which run during static initialisation; their order
// relative to objects of other source files is not fixed.
const TnRegistroEscritor kR1000("R-1000", EscreverR1000);
const TnRegistroEscritor kR1050("R-1050", EscreverR1050);
const TnRegistroEscritor kR1070("R-1070", EscreverR1070);
}  // namespace

}  // namespace bookkeeping
