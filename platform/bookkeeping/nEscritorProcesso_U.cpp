/*
 * Builds the S-1070 XML of one process by combining the transaction's key with the registry rows.
 * EscreverS1070 drives it: it takes the process code from the key, loads the registry row, settles
 * kind and number, works out the validity and then writes the groups in document order. An
 * unregistered process or a missing employer gives an empty TnEventoGerado, while missing or
 * malformed data is refused with an error that names the column. The reading and checking helpers
 * stay outside the anonymous namespaces because the header offers them to other writers.
 */
#include "nEscritorProcesso_U.h"

#include <optional>
#include <string>

#include "nDocumentoXMLEvento_U.h"
#include "nESocialCfg_U.h"
#include "nEscritorBase_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

using TnNo = TnDocumentoXMLEvento::TnNo;

constexpr int kProcessoFAP = 4;
// With this indicator a suspension is reported without deposit, whatever DEPOSITOMONT holds.
constexpr const char* kSuspensaoSemDeposito = "90";

}  // namespace

TnValor DaChaveOuDoRegistro(const TnPedidoEvento& p, const TnClientDataSet& proc, const char* campo) {
  TnValor valor = ChaveDoPedido(p, campo);
  // Blank text counts as absent, just like null, so a key column holding only spaces still yields
  // the registry's value.
  if (valor.EhNulo() || ApararEspacos(valor.ComoString()).empty())
    valor = proc.FieldByName(campo).Valor();
  return valor;
}

std::optional<TnData> DataOuNadaProcesso(const TnValor& v) {
  if (v.EhNulo()) return std::nullopt;
  return v.ComoData();
}

int ProcessoDaChave(const TnPedidoEvento& p) {
  const TnValor codigo = ChaveDoPedido(p, "CODIGOPROCESSOJUDADM");
  // A missing key is an error, unlike a code the registry doesn't know, for which EscreverS1070
  // returns an empty event.
  if (codigo.EhNulo())
    throw EnGeracaoXML("Empresa " + std::to_string(p.codigoEmpresa) + ", evento " + p.evento +
                       ": processo (CODIGOPROCESSOJUDADM) não informado.");
  return codigo.ComoInteger();
}

std::unique_ptr<TnClientDataSet> LerCadastroProcesso(const TnPedidoEvento& p, int processo) {
  return p.conexao->Abrir(
      "SELECT NUMEROPROC, DESCRICAOJUDADM, MATPROC, DATAINICIALVAL, DATAFINALVAL, INDAUTORIA, UFVARA, "
      "CODIGOMUNICVARA, IDVARA FROM PROCESSOJUDADM WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
      "CODIGOPROCESSOJUDADM = :PROCESSO",
      TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"PROCESSO", processo}});
}

// tpProc and nrProc: the key's kind, else by the number's length (20 digits
// judicial, else administrative); a judicial number must carry the
// national check digits.
std::pair<int, std::string> IdentificarProcessoCadastro(const TnPedidoEvento& p, const TnClientDataSet& proc) {
  const TnValor numero = DaChaveOuDoRegistro(p, proc, "NUMEROPROC");
  // Punctuation goes before the length is measured, so 0001234-54.2025.4.03.6100 counts as the 20
  // digits 00012345420254036100.
  const std::string nrProc = SoDigitos(numero.EhNulo() ? std::string() : numero.ComoString());
  const TnValor tipoChave = ChaveDoPedido(p, "TIPOPROCESSO");
  int tipo = tipoChave.EhNulo() ? 0 : tipoChave.ComoInteger();
  // A kind of 0 in the key is treated like a null one and deduced: 20 digits give 2, while 16, 17
  // or 21 give 1. Kind 4 is never deduced; it has to come from the key.
  if (tipo == 0) tipo = nrProc.size() == 20 ? kProcessoJudicial : kProcessoAdministrativo;
  if (tipo != kProcessoAdministrativo && tipo != kProcessoJudicial && tipo != kProcessoFAP)
    FalharCampo(p, "ESOCIALDADOSS1070", "TIPOPROCESSO", "deve ser 1, 2 ou 4");
  const std::size_t n = nrProc.size();
  if (n != 16 && n != 17 && n != 20 && n != 21)
    FalharCampo(p, "PROCESSOJUDADM", "NUMEROPROC", "deve ter 16, 17, 20 ou 21 dígitos");
  // Check digits are tested for kind 2 alone. A key that says 2 for a 17-digit number gets past
  // the length test and is left to NumeroJudicialValido.
  if (tipo == kProcessoJudicial && !NumeroJudicialValido(nrProc))
    FalharCampo(p, "PROCESSOJUDADM", "NUMEROPROC",
                nrProc + " não confere com os dígitos verificadores da numeração única");
  return {tipo, nrProc};
}

void EscreverDadosProcJudCadastro(TnNo dados, const TnPedidoEvento& p, const TnClientDataSet& proc) {
  const std::string uf = TextoAparado(proc, "UFVARA");
  const int municipio = InteiroOuZero(proc, "CODIGOMUNICVARA");
  const int vara = InteiroOuZero(proc, "IDVARA");
  if (uf.empty()) FalharCampo(p, "PROCESSOJUDADM", "UFVARA", "do processo judicial não informado");
  if (municipio <= 0) FalharCampo(p, "PROCESSOJUDADM", "CODIGOMUNICVARA", "do processo judicial não informado");
  if (vara <= 0) FalharCampo(p, "PROCESSOJUDADM", "IDVARA", "do processo judicial não informado");
  dados.Filho("dadosProcJud")
      .Texto("ufVara", uf)
      .Texto("codMunic", std::to_string(municipio))
      .Texto("idVara", std::to_string(vara));
}

std::vector<TnSuspensaoProcesso> LerSuspensoesProcesso(const TnPedidoEvento& p, int processo, int materia) {
  auto ds = p.conexao->Abrir(
      "SELECT CODIGOINDICSUSP, INDSUSP, DECISAO, DEPOSITOMONT FROM PROCESSOJUDADMINDICSUSP "
      "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOPROCESSOJUDADM = :PROCESSO ORDER BY CODIGOINDICSUSP",
      TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"PROCESSO", processo}});
  // Only a tax matter must have a suspension; for matter 7 an empty result leads to an empty
  // vector and no infoSusp.
  if (ds->IsEmpty() && materia == kMateriaTributaria)
    FalharCampo(p, "PROCESSOJUDADMINDICSUSP", "CODIGOINDICSUSP",
                "do processo " + std::to_string(processo) + " (matéria tributária) não informado");
  std::vector<TnSuspensaoProcesso> suspensoes;
  for (; !ds->Eof(); ds->Next()) {
    const std::string codigo = SoDigitos(TextoAparado(*ds, "CODIGOINDICSUSP"));
    const std::string indicativo = TextoAparado(*ds, "INDSUSP");
    const std::string item = "do processo " + std::to_string(processo) + ", suspensão " + codigo;
    if (codigo.empty()) FalharCampo(p, "PROCESSOJUDADMINDICSUSP", "CODIGOINDICSUSP", item + " não numérico");
    if (indicativo.empty()) FalharCampo(p, "PROCESSOJUDADMINDICSUSP", "INDSUSP", item + " não informado");
    if (ds->FieldByName("DECISAO").EhNulo())
      FalharCampo(p, "PROCESSOJUDADMINDICSUSP", "DECISAO", item + " não informado");
    TnSuspensaoProcesso s;
    s.codSusp = SemZerosEsquerda(codigo);
    // INDSUSP may be stored with one digit: 1 becomes 01, and 90 stays as it is. The comparison
    // with kSuspensaoSemDeposito below uses this padded form, so the padding has to come first.
    s.indSusp = indicativo.size() == 1 ? "0" + indicativo : indicativo;
    s.dtDecisao = DataESocial(ds->FieldByName("DECISAO").ComoData());
    s.deposito = TextoAparado(*ds, "DEPOSITOMONT") == "S" && s.indSusp != kSuspensaoSemDeposito;
    suspensoes.push_back(std::move(s));
  }
  return suspensoes;
}

void EscreverSuspensaoProcesso(TnNo pai, const TnSuspensaoProcesso& s) {
  pai.Filho("infoSusp")
      .Texto("codSusp", s.codSusp)
      .Texto("indSusp", s.indSusp)
      .Texto("dtDecisao", s.dtDecisao)
      .Texto("indDeposito", s.deposito ? "S" : "N");
}

namespace {

// Appends dadosProc with its children in the layout's sequence: authorship, matter, note, court,
// suspensions. Authorship is asked of judicial processes alone, and the court of judicial
// processes on a tax matter, so an administrative process with null INDAUTORIA and UFVARA is still
// written.
void EscreverDadosProc(TnNo operacao, const TnPedidoEvento& p, const TnClientDataSet& proc, int tipo, int processo) {
  const int materia = InteiroOuZero(proc, "MATPROC");
  if (materia != 1 && materia != 7) FalharCampo(p, "PROCESSOJUDADM", "MATPROC", "deve ser 1 (tributária) ou 7 (FGTS)");
  auto dados = operacao.Filho("dadosProc");
  if (tipo == kProcessoJudicial) {
    const int autoria = InteiroOuZero(proc, "INDAUTORIA");
    if (autoria != 1 && autoria != 2)
      FalharCampo(p, "PROCESSOJUDADM", "INDAUTORIA", "do processo judicial deve ser 1 ou 2");
    dados.Texto("indAutoria", std::to_string(autoria));
  }
  dados.Texto("indMatProc", std::to_string(materia));
  dados.TextoOpcional("observacao", TextoAparado(proc, "DESCRICAOJUDADM").substr(0, 255));
  if (tipo == kProcessoJudicial && materia == kMateriaTributaria) EscreverDadosProcJudCadastro(dados, p, proc);
  for (const TnSuspensaoProcesso& s : LerSuspensoesProcesso(p, processo, materia)) EscreverSuspensaoProcesso(dados, s);
}

}  // namespace

TnEventoGerado EscreverS1070(const TnPedidoEvento& p) {
  const int processo = ProcessoDaChave(p);
  auto proc = LerCadastroProcesso(p, processo);
  // An unregistered process ends here, before the employer and the configuration are read, and the
  // caller gets an event with empty xml.
  if (proc->IsEmpty()) return {};
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  const auto [tipo, nrProc] = IdentificarProcessoCadastro(p, *proc);
  const TnValidadeTabela validade =
      ValidadeTabela(p, LerTransacaoEvento(p), cfg, DataOuNadaProcesso(DaChaveOuDoRegistro(p, *proc, "DATAINICIALVAL")),
                     DataOuNadaProcesso(DaChaveOuDoRegistro(p, *proc, "DATAFINALVAL")));
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtTabProcesso", p.versaoLeiaute));
  auto operacao = IniciarEventoTabela(doc, "evtTabProcesso", "infoProcesso", p, *empregador, cfg, validade, gerado);
  auto ide = operacao.Filho("ideProcesso");
  ide.Texto("tpProc", std::to_string(tipo)).Texto("nrProc", nrProc);
  EscreverIniFimValid(ide, validade);
  // A deletion carries the process's identification and validity and no more, so matter, court and
  // suspensions are neither written nor checked for it.
  if (validade.operacao != kOperacaoExclusao) EscreverDadosProc(operacao, p, *proc, tipo, processo);
  // Has to follow dadosProc, because novaValidade comes after it in the document.
  EscreverNovaValidade(operacao, validade);
  gerado.xml = doc.Serializar();
  return gerado;
}

namespace {
const TnRegistroEscritor kS1070("S-1070", EscreverS1070);
}  // namespace

}  // namespace bookkeeping
