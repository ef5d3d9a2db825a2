/*
 * Builds the XML of a contract alteration (evtTSVAltContr) and of an end (evtTSVTermino) for
 * workers without employment bond. Both writers check the operation and the key, read the contract
 * with its person and turn away an employee's contract, then fill the document with the help of
 * shared writers. The alteration describes the bond as of the date in its key, while the end draws
 * on one termination row and the reason of its cause. A missing contract, termination or employer
 * row gives an empty event; a refused value fails before anything is serialised.
 */
#include "nEscritoresTSV_U.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "nDemonstrativoESocial_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "nESocialCfg_U.h"
#include "nEscritorBase_U.h"
#include "nEscritoresTrabalhador_U.h"
#include "nEscritoresVinculo_U.h"
#include "nVerbasRescisorias_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

using TnNo = TnDocumentoXMLEvento::TnNo;

// The first alteration that carries the workplace (localTrabGeral).
const TnData kInicioLocalTrabGeral = TnData::DeAnoMesDia(2024, 1, 22);
// The director with FGTS, whose end carries the termination's pay.
constexpr int kCategDiretorComFGTS = 721;
// The end by change of CPF among the reasons of a worker without bond.
constexpr const char* kMotivoTSVMudancaCPF = "07";
// TIPOCONTRATO.VINCULO of a contract type with employment bond.
constexpr int kTipoComVinculo = 1;

// An empty list gives false.
bool NaListaTSV(int categoria, std::initializer_list<int> lista) {
  return std::find(lista.begin(), lista.end(), categoria) != lista.end();
}

// Whether the contract has employment bond: its type's VINCULO, else (a type
// that does not say) its category.
bool ContratoComVinculo(const TnPedidoEvento& p, const TnClientDataSet& linha, int categoria) {
  // The contract type has the last word when its VINCULO is filled, even if the category points
  // the other way. The category decides only when the type is not registered or its VINCULO is
  // null.
  auto tipo = p.conexao->Abrir("SELECT VINCULO FROM TIPOCONTRATO WHERE CODIGOTIPOCONTR = :T",
                               TnParametros{{"T", InteiroOuZero(linha, "CODIGOTIPOCONTR")}});
  if (!tipo->IsEmpty() && !tipo->FieldByName("VINCULO").EhNulo())
    return tipo->FieldByName("VINCULO").ComoInteger() == kTipoComVinculo;
  return !EhCategoriaSemVinculo(categoria);
}

// Returns quietly for a contract without bond and fails for an employee's. The event argument only
// chooses the wording: "S-2299" gives the text about the end, and anything else the one about
// S-2206. It is turned into a std::string because comparing two char pointers would compare
// addresses.
void RecusarContratoComVinculo(const TnPedidoEvento& p, const TnClientDataSet& linha, int categoria,
                               const char* eventoDoEmpregado) {
  if (!ContratoComVinculo(p, linha, categoria)) return;
  FalharEvento(p, "o contrato " + std::to_string(InteiroOuZero(linha, "CODIGOFUNCCONTR")) +
                   " é de empregado; " + (std::string(eventoDoEmpregado) == "S-2299"
                                              ? "o término dele é o evento S-2299"
                                              : "a alteração contratual dele é o evento S-2206"));
}

// ideTrabSemVinculo: the CPF and the registration the start (S-2300) carried.
void EscreverIdeTrabSemVinculo(TnNo evento, const TnPedidoEvento& p, const TnClientDataSet& linha) {
  // Punctuation is dropped before the count, so the CPF goes out as eleven bare digits.
  const std::string cpf = SoDigitos(TextoAparado(linha, "CPFFUNC"));
  if (cpf.size() != 11) FalharCampo(p, "FUNCPESSOA", "CPFFUNC", "não informado ou inválido");
  evento.Filho("ideTrabSemVinculo").Texto("cpfTrab", cpf).Texto("matricula", MatriculaDoContrato(linha));
}

std::string Cortado100(std::string texto) { return texto.size() > 100 ? texto.substr(0, 100) : texto; }

// cargoFuncao: the title in force with its CBO (required but of interns and
// grant holders; its name required but of a loaned worker, 410) and the
// function of trust with its own.
void EscreverCargoFuncaoTSV(TnNo complementares, const TnPedidoEvento& p, const TnVinculoNaData& v) {
  // These categories may go without a title, but one that is in force is checked like the others:
  // its name and its CBO are then required.
  const bool opcional = NaListaTSV(v.codCateg, {901, 903, 904, 906});
  // The code below reads the first title row, so it counts on this block leaving the method, by
  // the return or by the failure.
  if (v.cargo->IsEmpty()) {
    if (opcional) return;
    FalharCampo(p, "FUNCCARGO", "CODIGOCARGO", "(cargo do trabalhador) sem cargo em vigor em " + v.data.ParaTextoBR());
  }
  const TnClientDataSet& c = *v.cargo;
  const std::string nome = Cortado100(TextoAparado(c, "DESCRCARGO"));
  if (nome.empty() && v.codCateg != 410)
    FalharCampo(p, "FUNCCARGO", "CODIGOCARGO", TextoAparado(c, "CODIGOCARGO") + " não cadastrado");
  auto cargo = complementares.Filho("cargoFuncao");
  // Only a loaned worker (410) gets here without a name; the CBO is then neither checked nor
  // written.
  if (!nome.empty()) {
    const std::string cbo = SoDigitos(TextoAparado(c, "CBO"));
    if (cbo.size() != 6) FalharCampo(p, "CARGO", "CBO", "do cargo " + TextoAparado(c, "CODIGOCARGO") + " sem os 6 dígitos");
    cargo.Texto("nmCargo", nome).Texto("CBOCargo", cbo);
  }
  const std::string funcao = Cortado100(TextoAparado(c, "DESCRFUNCAO"));
  // A function needs both a code other than zero and a description. With only one of them it is
  // left out without an error, but once it is written its CBO must have six digits.
  if (InteiroOuZero(c, "CODIGOFUNCAO") != 0 && !funcao.empty()) {
    const std::string cbo = SoDigitos(TextoAparado(c, "CBOFUNCAO"));
    if (cbo.size() != 6)
      FalharCampo(p, "FUNCAO", "CBO", "da função " + TextoAparado(c, "CODIGOFUNCAO") + " sem os 6 dígitos");
    cargo.Texto("nmFuncao", funcao).Texto("CBOFuncao", cbo);
  }
}

// Adds the parts of infoComplementares in a fixed sequence: title and function, pay, the group of
// the category, internship, workplace. Which of them appear depends on the category, on the rows
// in force and, for the workplace, on the date.
void EscreverInfoComplementaresTSV(TnNo info, const TnPedidoEvento& p, const TnClientDataSet& linha,
                                   const TnVinculoNaData& v) {
  auto complementares = info.Filho("infoComplementares");
  EscreverCargoFuncaoTSV(complementares, p, v);
  // Without a salary in force, only these four categories fail and the others go without pay. When
  // there is a salary it is written whatever the category.
  if (v.salario->IsEmpty()) {
    if (NaListaTSV(v.codCateg, {721, 722, 771, 906}))
      FalharCampo(p, "FUNCSALARIO", "VALORSAL", "(remuneração do trabalhador) sem salário em vigor em " + v.data.ParaTextoBR());
  } else {
    EscreverRemuneracao(complementares, p, *v.salario, "FUNCSALARIO");
  }
  // The same pension regime goes under a different element for each of the three categories below.
  // A worker has one category, so at most one of the elements is written.
  const std::string regimePrev = std::to_string(v.tpRegPrev);
  if (v.codCateg == 401) complementares.Filho("infoDirigenteSindical").Texto("tpRegPrev", regimePrev);
  if (v.codCateg == 410) complementares.Filho("infoTrabCedido").Texto("tpRegPrev", regimePrev);
  if (v.codCateg == 304) complementares.Filho("infoMandElet").Texto("tpRegPrev", regimePrev);
  if (v.codCateg == 901 || v.codCateg == 906) EscreverEstagiarioTSV(complementares, p, linha, v.codCateg);
  // Integer division gives the hundreds: 202 gives 2 and 410 gives 4, so the whole 200 and 400
  // ranges carry the workplace. 305 gives 3 and gets in only through the list.
  const int grupo = v.codCateg / 100;
  const bool comLocal = grupo == 2 || grupo == 4 ||
                        NaListaTSV(v.codCateg, {304, 305, 721, 722, 723, 731, 734, 738, 761, 771, 901, 902, 906});
  // The first day counts: an alteration on 22 January 2024 carries the workplace and one on 21
  // January does not.
  if (comLocal && v.data >= kInicioLocalTrabGeral) EscreverLocalTrabalhoGeral(complementares, p, v);
}

// The termination row with its cause's reason for a worker without bond.
std::unique_ptr<TnClientDataSet> LerRescisaoTSV(const TnPedidoEvento& p, int contrato, int complementar) {
  // The left join keeps a termination whose cause is not registered. It comes back without a
  // reason, and MotivoTerminoTSV decides whether that is accepted.
  return p.conexao->Abrir(
      "SELECT R.*, C.CODIGOMOTIVODESLIGTSV FROM RESCISAO R LEFT JOIN CAUSADEMISSAO C ON C.CODIGOCAUSA = R.CODIGOCAUSA "
      "WHERE R.CODIGOEMPRESA = :E AND R.CODIGOFUNCCONTR = :F AND R.COMPLEMENTAR = :R",
      TnParametros{{"E", p.codigoEmpresa}, {"F", contrato}, {"R", complementar}});
}

// mtvDesligTSV: the cause's, two digits of the layout's list; required of
// the director with FGTS.
std::string MotivoTerminoTSV(const TnPedidoEvento& p, const TnClientDataSet& resc, int categoria) {
  // The zero has to be added before the list is searched: "7" becomes "07" and passes, while "0"
  // becomes "00" and fails. EscreverS2399 also relies on the two digits when it compares the
  // result with kMotivoTSVMudancaCPF.
  std::string motivo = TextoAparado(resc, "CODIGOMOTIVODESLIGTSV");
  if (motivo.size() == 1) motivo = "0" + motivo;
  static const char* const kMotivos[] = {"01", "02", "03", "04", "05", "06", "07", "99"};
  if (!motivo.empty() && std::find(std::begin(kMotivos), std::end(kMotivos), motivo) == std::end(kMotivos))
    FalharCampo(p, "CAUSADEMISSAO", "CODIGOMOTIVODESLIGTSV",
                "da causa " + TextoAparado(resc, "CODIGOCAUSA") + " inválido (" + motivo + "): 01 a 07 ou 99");
  // For the other categories a missing reason comes back as an empty text, not as an error.
  if (motivo.empty() && categoria == kCategDiretorComFGTS)
    FalharCampo(p, "CAUSADEMISSAO", "CODIGOMOTIVODESLIGTSV",
                "(motivo do término do trabalhador sem vínculo) da causa " + TextoAparado(resc, "CODIGOCAUSA") +
                    " não informado (obrigatório para a categoria 721)");
  return motivo;
}

// remunAposTerm: 1 quarantine, 2 an end recognised by a court, with the
// last day paid.
void EscreverRemuneracaoAposTermino(TnNo info, const TnPedidoEvento& p, const TnClientDataSet& resc,
                                    const TnData& dtTerm) {
  // Zero means no pay after the end, and the element is left out; DTFIMREMUN is then not looked
  // at.
  const int indicativo = InteiroOuZero(resc, "REMUNAPOSDESLIG");
  if (indicativo == 0) return;
  if (indicativo != 1 && indicativo != 2)
    FalharCampo(p, "RESCISAO", "REMUNAPOSDESLIG",
                std::to_string(indicativo) + " inválido para o trabalhador sem vínculo (1 quarentena, 2 término "
                                             "reconhecido judicialmente)");
  const TnField& fim = resc.FieldByName("DTFIMREMUN");
  // The null test must stay on the left, so that the date is read only when there is one. The last
  // day paid has to be later than the end: for an end on 10 May, 10 May fails and 11 May passes.
  if (fim.EhNulo() || fim.ComoData() <= dtTerm)
    FalharCampo(p, "RESCISAO", "DTFIMREMUN", "(fim da remuneração após o término) não informado ou não posterior ao término");
  info.Filho("remunAposTerm")
      .Texto("indRemun", std::to_string(indicativo))
      .Texto("dtFimRemun", fim.ComoData().ParaTextoISO());
}

}  // namespace

// The alteration date comes from the event's key, not from the contract row, and it both selects
// the bond's data and goes out as dtAlteracao.
TnEventoGerado EscreverS2306(const TnPedidoEvento& p) {
  ExigirOperacaoComXML(p);
  const TnValor data = ChaveDoPedido(p, "DATAINICIAL");
  if (data.EhNulo()) FalharCampo(p, "ESOCIALDADOSS2306", "DATAINICIAL", "(data da alteração) não informado na chave do evento");
  auto linha = LerContratoPessoa(p);
  if (!linha || linha->IsEmpty()) return {};
  const TnData dtAlteracao = data.ComoData();
  const TnVinculoNaData v = LerVinculoNaData(p, *linha, dtAlteracao);
  RecusarContratoComVinculo(p, *linha, v.codCateg, "S-2206");
  // The check above goes by the contract type first, so a type marked as without bond can let an
  // employee's category through. This one looks at the category alone and stops it.
  if (!EhCategoriaSemVinculo(v.codCateg))
    FalharCampo(p, "FUNCCONTRATO", "CATEGESOCIAL",
                std::to_string(v.codCateg) + " não é de trabalhador sem vínculo de emprego (o evento é o S-2206)");
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtTSVAltContr", p.versaoLeiaute));
  auto evento = IniciarEventoTrabalhador(doc, "evtTSVAltContr", p, *empregador, cfg, gerado);
  EscreverIdeTrabSemVinculo(evento, p, *linha);
  auto info = evento.Filho("infoTSVAlteracao");
  info.Texto("dtAlteracao", dtAlteracao.ParaTextoISO());
  EscreverNaturezaAtividadeTSV(info, *linha, v.codCateg);
  EscreverInfoComplementaresTSV(info, p, *linha, v);
  gerado.xml = doc.Serializar();
  return gerado;
}

// COMPLEMENTAR is part of the key because a contract can have several termination rows. An absent
// key value is an error, while a key whose termination row is gone gives an empty event.
TnEventoGerado EscreverS2399(const TnPedidoEvento& p) {
  ExigirOperacaoComXML(p);
  const TnValor contrato = ChaveDoPedido(p, "CODIGOFUNCCONTR"), complementar = ChaveDoPedido(p, "COMPLEMENTAR");
  if (contrato.EhNulo()) FalharEvento(p, "contrato (ESOCIALDADOSS2399.CODIGOFUNCCONTR) não informado");
  if (complementar.EhNulo()) FalharEvento(p, "sequência da rescisão (ESOCIALDADOSS2399.COMPLEMENTAR) não informada");
  auto linha = LerContratoPessoa(p);
  if (!linha || linha->IsEmpty()) return {};
  const int codigo = contrato.ComoInteger();
  const int categoria = CategoriaDoContrato(p, codigo);
  RecusarContratoComVinculo(p, *linha, categoria, "S-2299");
  auto resc = LerRescisaoTSV(p, codigo, complementar.ComoInteger());
  if (resc->IsEmpty()) return {};
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  const TnData dtTerm = resc->FieldByName("DATARESC").ComoData();
  // The reason is settled before the document is opened, since it is written below and also
  // decides between the change of CPF and the termination's pay.
  const std::string motivo = MotivoTerminoTSV(p, *resc, categoria);
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtTSVTermino", p.versaoLeiaute));
  auto evento = IniciarEventoTrabalhador(doc, "evtTSVTermino", p, *empregador, cfg, gerado);
  EscreverIdeTrabSemVinculo(evento, p, *linha);
  auto info = evento.Filho("infoTSVTermino");
  info.Texto("dtTerm", dtTerm.ParaTextoISO());
  info.TextoOpcional("mtvDesligTSV", motivo);
  // Alimony on the termination is written for these three categories only, with PensaoSobreFGTS
  // working out its kind from the same termination row.
  if (NaListaTSV(categoria, {201, 202, kCategDiretorComFGTS})) EscreverPensaoTermino(info, p, *resc, PensaoSobreFGTS(p, *resc));
  EscreverProcessoTrabalhistaTermino(info, p, *resc);
  // The new CPF is looked up by contract, and the one on the contract's person row is passed along
  // with it.
  if (motivo == kMotivoTSVMudancaCPF)
    EscreverMudancaCPFTermino(info, p, codigo, TextoAparado(*linha, "CPFFUNC"), kMotivoTSVMudancaCPF);
  // The pay goes only with the director with FGTS, not for a change of CPF
  // nor before the employer's periodic events.
  if (categoria == kCategDiretorComFGTS && motivo != kMotivoTSVMudancaCPF && !AntesDosEventosPeriodicos(p, cfg, dtTerm))
    EscreverVerbasResc(info, p, LerDemonstrativosRescisao(p, codigo, dtTerm), TnEventoTermino::TerminoTSV);
  // Not tied to a category: what decides is REMUNAPOSDESLIG in the termination row.
  EscreverRemuneracaoAposTermino(info, p, *resc, dtTerm);
  gerado.xml = doc.Serializar();
  return gerado;
}

namespace {
// These objects exist for their constructors, which link each event code to its writer; nothing
// else here refers to them.
const TnRegistroEscritor kS2306(kEventoAlteracaoSemVinculo, EscreverS2306);
const TnRegistroEscritor kS2399(kEventoTerminoSemVinculo, EscreverS2399);
}  // namespace

}  // namespace bookkeeping
