/*
 * Builds the XML of two eSocial events from the registry: S-2200, the admission, and S-2206, the
 * contract alteration. Each event writer reads the contract, then calls LerVinculoNaData for the
 * rows in force on one date, and that snapshot feeds every group writer, so the groups of a
 * document agree on the date. EscreverInfoRegimeTrab and EscreverInfoContrato serve both events
 * and branch on the event kind, the labour regime and the worker's category. A value the layout
 * cannot take is reported through FalharCampo, and the code after such a check relies on that call
 * not returning. The document is serialized only after the last group.
 */
#include "nEscritoresVinculo_U.h"

#include <cctype>
#include <optional>
#include <string>

#include "nChavesTransacao_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "nESocialCfg_U.h"
#include "nESocialTransacao_U.h"
#include "nEscritoresTabelas_U.h"
#include "nEscritoresTrabalhador_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

using TnNo = TnDocumentoXMLEvento::TnNo;

// eSocial categories the groups tell apart (Tabela 01).
constexpr int kCategRural = 102;
// Selects the aprend group in EscreverInfoRegimeTrab, in the admission and in the alteration
// alike.
constexpr int kCategAprendiz = 103;
// Moves the FGTS threshold to the domestic date and makes the place of work an address alone, with
// no establishment inscription.
constexpr int kCategDomestico = 104;
// Brings in the trabTemporario group and makes the place of work carry both the establishment's
// inscription and its address.
constexpr int kCategTemporario = 106;

// The apprentice group is required from this admission on, optional before.
const TnData kAprendObrigatorio = TnData::DeAnoMesDia(2024, 1, 22);
// Before these admissions the FGTS option was the worker's to make (domestic
// workers had it until the supplementary law 150/2015 came into force).
const TnData kFGTSCompulsorio = TnData::DeAnoMesDia(1988, 10, 5);
const TnData kFGTSCompulsorioDomestico = TnData::DeAnoMesDia(2015, 10, 1);

int CodigoContrato(const TnVinculoNaData& v) { return v.contrato->FieldByName("CODIGOFUNCCONTR").ComoInteger(); }

// "do contrato 7 em 01/04/2025": where the value was looked for.
std::string NoContrato(const TnVinculoNaData& v) {
  // Completes the messages about a missing row, so that the user learns which contract and which
  // date had nothing in force.
  return "do contrato " + std::to_string(CodigoContrato(v)) + " em " + v.data.ParaTextoBR();
}

std::string AparadoEscritoresVinculo(const TnClientDataSet& ds, const char* campo) {
  return std::string(ApararEspacos(ds.FieldByName(campo).ComoString()));
}

// A CNPJ as the layout takes it: its letters (the alphanumeric CNPJ) and
// digits, the mask's punctuation left out.
std::string SemMascara(std::string_view texto) {
  std::string r;
  // Masked and plain inscriptions come out alike, so callers can test the length alone:
  // "12.abc.345/01de-35" becomes "12ABC34501DE35", 14 characters. The casts to unsigned char are
  // needed because the cctype functions are undefined for negative values, which accented bytes
  // can be where char is signed.
  for (char c : texto)
    if (std::isalnum(static_cast<unsigned char>(c))) r += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

std::string SimNaoEscritoresVinculo(bool valor) { return valor ? "S" : "N"; }

// The text cut to the layout's length in characters (texts of 100, 255, 999),
// never inside a character of the UTF-8 text.
std::string Cortado(std::string texto, std::size_t maximo) {
  std::size_t caracteres = 0;
  // Only bytes that begin a character are counted, so the result may hold more bytes than maximo.
  // "ação" cut to 2 stops at the first byte of "ã", index 3, and leaves the three bytes of "aç".
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if ((static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80) continue;  // a character's continuation byte
    if (++caracteres > maximo) {
      texto.resize(i);
      break;
    }
  }
  // Trimmed again because the cut may fall right after a space.
  return std::string(ApararEspacos(texto));
}

// ---- Reading.

TnValor ValorDaChave(const TnPedidoEvento& p, const char* campo) {
  TnValor valor = p.Chave(campo);
  // The key sent with the request wins; the one stored for the transaction is looked up only when
  // that is null and the request names a transaction. The result can still be null, and the
  // callers decide whether that matters: EscreverS2206 refuses a null DATAINICIAL but accepts a
  // null DATAEFEITO.
  if (valor.EhNulo() && p.codigoTransacao != 0)
    valor = ValorChaveTransacao(*p.conexao, p.codigoEmpresa, p.codigoTransacao, p.evento, campo);
  return valor;
}

// Runs one of the "in force" queries, which must use exactly the parameters CODIGOEMPRESA,
// CODIGOFUNCCONTR and DATA. v.contrato and v.data have to be set before the call. The queries sort
// by start date, newest first, and the writers read the first row without moving: with posts from
// 01/02/2024 and 01/03/2025, the date 15/02/2025 gives the 2024 one. An empty result means nothing
// had started by that date.
std::unique_ptr<TnClientDataSet> LerEmVigor(const TnPedidoEvento& p, const TnVinculoNaData& v, const char* sql) {
  return p.conexao->Abrir(sql, TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa},
                                            {"CODIGOFUNCCONTR", CodigoContrato(v)},
                                            {"DATA", v.data}});
}

// The registry's other company (service taker, apprentice's contracting
// party) by code; empty when gone.
std::unique_ptr<TnClientDataSet> LerOutraEmpresaEscritoresVinculo(const TnPedidoEvento& p, int codigo) {
  return p.conexao->Abrir("SELECT TIPOINSCR, INSCRFEDERAL FROM OUTRAEMPRESA WHERE CODIGOOUTEMP = :CODIGOOUTEMP",
                          TnParametros{{"CODIGOOUTEMP", codigo}});
}

// An inscription of 1 CNPJ or 2 CPF (TS_tpInsc_1_2) from a registry row
// whose TIPOINSCR is the suite's (1 CPF, 2 CNPJ).
std::pair<int, std::string> InscricaoCNPJOuCPF(const TnPedidoEvento& p, const TnClientDataSet& ds,
                                               const std::string& tabela) {
  const int tpInsc = TipoInscricaoESocial(ds.FieldByName("TIPOINSCR").ComoInteger());
  // A CPF has digits alone, so anything else is dropped; a CNPJ keeps its letters.
  const std::string nrInsc = tpInsc == 2 ? SoDigitos(ds.FieldByName("INSCRFEDERAL").ComoString())
                                         : SemMascara(ds.FieldByName("INSCRFEDERAL").ComoString());
  if (tpInsc != 1 && tpInsc != 2) FalharCampo(p, tabela, "TIPOINSCR", "não é CNPJ nem CPF");
  // The length is the whole check made here, 14 characters for a CNPJ and 11 digits for a CPF;
  // check digits are not verified.
  if (nrInsc.size() != (tpInsc == 1 ? 14u : 11u)) FalharCampo(p, tabela, "INSCRFEDERAL", "não informado ou inválido");
  return {tpInsc, nrInsc};
}

// ---- Layout codes.

// Rural work: the rural kinds of bond (RAIS 20/25 by the rural workers'
// law, 70/75 fixed term) and the short-term rural category.
int NaturezaAtividade(const TnVinculoNaData& v) {
  const std::string tipoVinculo = AparadoEscritoresVinculo(*v.contrato, "TIPOVINCULO");
  // Either sign is enough: category 102 is rural whatever its TIPOVINCULO, and a bond of kind 20
  // is rural whatever its category. Category 101 with kind 10 gives 1.
  const bool rural = v.codCateg == kCategRural || tipoVinculo == "20" || tipoVinculo == "25" ||
                     tipoVinculo == "70" || tipoVinculo == "75";
  return rural ? 2 : 1;
}

// TIPOCONTRATO.TIPOCONTR '01' (prazo determinado) and '10' (apprentice,
// always a fixed term) are fixed-term contracts.
bool PrazoDeterminado(const TnVinculoNaData& v) {
  // A contract whose type is not in TIPOCONTRATO counts as indeterminate, since the empty text
  // matches neither code.
  const std::string tipo = v.tipoContrato->IsEmpty() ? std::string() : AparadoEscritoresVinculo(*v.tipoContrato, "TIPOCONTR");
  return tipo == "01" || tipo == "10";
}

// ---- infoRegimeTrab.

void EscreverAdmissao(TnNo clt, const TnPedidoEvento& p, const TnVinculoNaData& v) {
  clt.Texto("dtAdm", v.contrato->FieldByName("DATAADM").ComoData().ParaTextoISO());
  // The kind of admission comes from the FUNCLOCAL row in force, so that row must exist before
  // TIPOADM is read. EscreverSucessaoVinculo relies on this check having run.
  if (v.local->IsEmpty()) FalharCampo(p, "FUNCLOCAL", "TIPOADM", "sem local em vigor " + NoContrato(v));
  // TIPOADM keeps the layout's kinds: 1 admission, 2 to 4 transfers.
  const int tipoAdm = v.local->FieldByName("TIPOADM").EhNulo() ? 1 : v.local->FieldByName("TIPOADM").ComoInteger();
  // A null kind has become 1 above, so only a value actually typed outside 1 to 4 fails here.
  if (tipoAdm < 1 || tipoAdm > 4)
    FalharCampo(p, "FUNCLOCAL", "TIPOADM", "com tipo de admissão " + std::to_string(tipoAdm) + " que o cadastro não gera");
  // INDICATADM is the layout's indAdmissao: 1 normal, 2 tax action, 3 judicial decision.
  const int indicativo =
      v.local->FieldByName("INDICATADM").EhNulo() ? 1 : v.local->FieldByName("INDICATADM").ComoInteger();
  if (indicativo < 1 || indicativo > 3)
    FalharCampo(p, "FUNCLOCAL", "INDICATADM", "com indicativo de admissão " + std::to_string(indicativo) + " inválido");
  clt.Texto("tpAdmissao", std::to_string(tipoAdm)).Texto("indAdmissao", std::to_string(indicativo));
  // The process number goes out only for an admission by judicial decision. Punctuation is dropped
  // before counting, so a masked number passes when 20 digits remain.
  if (indicativo == 3) {
    const std::string processo = SoDigitos(v.local->FieldByName("NUMEROPROCESSO").ComoString());
    if (processo.size() != 20)
      FalharCampo(p, "FUNCLOCAL", "NUMEROPROCESSO", "da admissão por decisão judicial sem os 20 dígitos do processo");
    clt.Texto("nrProcTrab", processo);
  }
}

std::string CNPJSindicato(const TnPedidoEvento& p, const TnVinculoNaData& v) {
  // Required of each worker under the CLT regime in both events, because EscreverInfoRegimeTrab
  // writes cnpjSindCategProf unconditionally. The two failures are distinct: no union in force for
  // the contract, or a union whose CNPJ is not 14 characters.
  if (v.sindicato->IsEmpty()) FalharCampo(p, "FUNCSINDICATO", "CODIGOSIND", "sem sindicato em vigor " + NoContrato(v));
  const std::string cnpj = SemMascara(v.sindicato->FieldByName("CNPJSIND").ComoString());
  if (cnpj.size() != 14)
    FalharCampo(p, "SINDICATO", "INSCRFEDERAL",
                "do sindicato " + v.sindicato->FieldByName("CODIGOSIND").ComoString() + " não informado ou inválido");
  return cnpj;
}

// The FGTS option only where the layout still asks for it: admissions
// before the deposit became compulsory.
void EscreverFGTS(TnNo clt, const TnPedidoEvento& p, const TnVinculoNaData& v) {
  const TnData admissao = v.contrato->FieldByName("DATAADM").ComoData();
  // The same admission can fall on either side by category. A domestic worker admitted on
  // 10/03/2014 is before 01/10/2015 and needs the option date, while another category admitted
  // that day is past 05/10/1988 and gets no FGTS group.
  const TnData desde = v.codCateg == kCategDomestico ? kFGTSCompulsorioDomestico : kFGTSCompulsorio;
  // The threshold day itself already counts as compulsory, so an admission on it writes nothing.
  if (admissao >= desde) return;
  const TnField& opcao = v.contrato->FieldByName("DATAOPCAOFGTS");
  if (opcao.EhNulo()) FalharCampo(p, "FUNCCONTRATO", "DATAOPCAOFGTS", "não informado na admissão anterior ao FGTS compulsório");
  clt.Filho("FGTS").Texto("dtOpcFGTS", opcao.ComoData().ParaTextoISO());
}

// The temporary worker's hiring (S-2200): the legal hypothesis, its
// justification, the taker served (FUNCOUTRAEMP in force) and the worker
// replaced.
void EscreverTrabTemporarioAdmissao(TnNo clt, const TnPedidoEvento& p, const TnVinculoNaData& v) {
  const TnClientDataSet& c = *v.contrato;
  // The hypothesis decides how far the group goes: 1 also requires the replaced worker, 2 ends
  // after the taker's establishment.
  const int hipotese = c.FieldByName("MOTIVOCONTRAT").ComoInteger();
  if (hipotese != 1 && hipotese != 2)
    FalharCampo(p, "FUNCCONTRATO", "MOTIVOCONTRAT", "do trabalhador temporário não informado");
  const std::string justificativa = Cortado(AparadoEscritoresVinculo(c, "JUSTCONTR"), 999);
  if (justificativa.empty()) FalharCampo(p, "FUNCCONTRATO", "JUSTCONTR", "do trabalhador temporário não informado");
  // The taker is the FUNCOUTRAEMP row in force on the snapshot's date, which for the S-2200 is the
  // admission date. A later change of taker does not alter a regenerated admission.
  auto tomador = LerEmVigor(p, v,
                            "SELECT CODIGOOUTEMP FROM FUNCOUTRAEMP WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
                            "CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND DATAINICIAL <= :DATA ORDER BY DATAINICIAL DESC");
  if (tomador->IsEmpty()) FalharCampo(p, "FUNCOUTRAEMP", "CODIGOOUTEMP", "sem tomador em vigor " + NoContrato(v));
  auto empresa = LerOutraEmpresaEscritoresVinculo(p, tomador->FieldByName("CODIGOOUTEMP").ComoInteger());
  if (empresa->IsEmpty())
    FalharCampo(p, "FUNCOUTRAEMP", "CODIGOOUTEMP", tomador->FieldByName("CODIGOOUTEMP").ComoString() + " não cadastrado");
  const auto [tpInsc, nrInsc] = InscricaoCNPJOuCPF(p, *empresa, "OUTRAEMPRESA");
  // The node is opened only after the hypothesis, justification and taker have been validated; the
  // replaced worker is looked up later, under hypothesis 1 alone.
  auto temp = clt.Filho("trabTemporario");
  temp.Texto("hipLeg", std::to_string(hipotese)).Texto("justContr", justificativa);
  temp.Filho("ideEstabVinc").Texto("tpInsc", std::to_string(tpInsc)).Texto("nrInsc", nrInsc);
  if (hipotese != 1) return;
  // The replaced contract may belong to another company. CODIGOEMPRESASUBST says which one, and
  // when it is null the contract is sought in the request's own company.
  auto substituido = p.conexao->Abrir(
      "SELECT P.CPFFUNC FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
      "WHERE C.CODIGOEMPRESA = :CODIGOEMPRESA AND C.CODIGOFUNCCONTR = :CODIGOFUNCCONTR",
      TnParametros{{"CODIGOEMPRESA", c.FieldByName("CODIGOEMPRESASUBST").EhNulo()
                                         ? p.codigoEmpresa
                                         : c.FieldByName("CODIGOEMPRESASUBST").ComoInteger()},
                   {"CODIGOFUNCCONTR", c.FieldByName("CODIGOFUNCCONTRSUBST").ComoInteger()}});
  // A contract that is not found gives an empty CPF, so the length test below covers both a wrong
  // contract code and a person without a valid CPF.
  const std::string cpf = substituido->IsEmpty() ? std::string() : SoDigitos(substituido->FieldByName("CPFFUNC").ComoString());
  if (cpf.size() != 11)
    FalharCampo(p, "FUNCCONTRATO", "CODIGOFUNCCONTRSUBST", "não nomeia o contrato substituído com CPF");
  temp.Filho("ideTrabSubstituido").Texto("cpfTrabSubst", cpf);
}

void EscreverAprendiz(TnNo clt, const TnPedidoEvento& p, const TnVinculoNaData& v) {
  const TnClientDataSet& c = *v.contrato;
  const std::string modalidade = AparadoEscritoresVinculo(c, "INDAPREND");
  // Only a blank modality is excused, and only by the admission date, not the date of the event.
  // An apprentice admitted on 21/01/2024 with no modality gets no group, one admitted on
  // 22/01/2024 fails below, and a modality typed for an older admission is still checked and
  // written.
  if (modalidade.empty() && v.contrato->FieldByName("DATAADM").ComoData() < kAprendObrigatorio) return;
  if (modalidade != "1" && modalidade != "2")
    FalharCampo(p, "FUNCCONTRATO", "INDAPREND", "do aprendiz não informado");
  auto aprend = clt.Filho("aprend");
  aprend.Texto("indAprend", modalidade);
  // Modality 1 names the qualifying entity by its CNPJ; modality 2 names the contracting party,
  // which is looked up in OUTRAEMPRESA and may be a CNPJ or a CPF.
  if (modalidade == "1") {
    const std::string entidade = SemMascara(c.FieldByName("CNPJENTQUAL").ComoString());
    if (entidade.size() != 14) FalharCampo(p, "FUNCCONTRATO", "CNPJENTQUAL", "do aprendiz contratado direto não informado");
    aprend.Texto("cnpjEntQual", entidade);
  } else {
    auto empresa = LerOutraEmpresaEscritoresVinculo(p, c.FieldByName("EMPCONTRATAPRENDIZ").ComoInteger());
    if (empresa->IsEmpty())
      FalharCampo(p, "FUNCCONTRATO", "EMPCONTRATAPRENDIZ", "do aprendiz contratado indireto não cadastrado");
    const auto [tpInsc, nrInsc] = InscricaoCNPJOuCPF(p, *empresa, "OUTRAEMPRESA");
    aprend.Texto("tpInsc", std::to_string(tpInsc)).Texto("nrInsc", nrInsc);
  }
  const std::string pratica = SemMascara(c.FieldByName("CNPJPRAT").ComoString());
  // Blank is accepted because the element is optional, but a CNPJ that was typed must have 14
  // characters.
  if (!pratica.empty() && pratica.size() != 14) FalharCampo(p, "FUNCCONTRATO", "CNPJPRAT", "inválido");
  aprend.TextoOpcional("cnpjPrat", pratica);
}

// ---- infoContrato.

void EscreverCargo(TnNo info, const TnPedidoEvento& p, const TnVinculoNaData& v) {
  if (v.cargo->IsEmpty()) FalharCampo(p, "FUNCCARGO", "CODIGOCARGO", "sem cargo em vigor " + NoContrato(v));
  const TnClientDataSet& cargo = *v.cargo;
  const std::string nome = Cortado(AparadoEscritoresVinculo(cargo, "DESCRCARGO"), 100);
  // The post is read through a LEFT JOIN, so a code absent from CARGO still yields a row, with a
  // null description. This is where that case is told apart from a contract with no post in force.
  if (nome.empty())
    FalharCampo(p, "FUNCCARGO", "CODIGOCARGO", cargo.FieldByName("CODIGOCARGO").ComoString() + " não cadastrado");
  const std::string cbo = SoDigitos(cargo.FieldByName("CBO").ComoString());
  if (cbo.size() != 6)
    FalharCampo(p, "CARGO", "CBO", "do cargo " + cargo.FieldByName("CODIGOCARGO").ComoString() + " sem os 6 dígitos");
  info.Texto("nmCargo", nome).Texto("CBOCargo", cbo);
  // A function of trust goes with its own CBO; function 0 is none.
  const std::string funcao = Cortado(AparadoEscritoresVinculo(cargo, "DESCRFUNCAO"), 100);
  // Both conditions must hold for the function to be written, and from then on its CBO is as
  // mandatory as the post's, 6 digits.
  if (cargo.FieldByName("CODIGOFUNCAO").ComoInteger() != 0 && !funcao.empty()) {
    const std::string cboFuncao = SoDigitos(cargo.FieldByName("CBOFUNCAO").ComoString());
    if (cboFuncao.size() != 6)
      FalharCampo(p, "FUNCAO", "CBO", "da função " + cargo.FieldByName("CODIGOFUNCAO").ComoString() + " sem os 6 dígitos");
    info.Texto("nmFuncao", funcao).Texto("CBOFuncao", cboFuncao);
  }
  // A public position says whether it may be held with another (ACUMULACARGO 1: it may not).
  if (AparadoEscritoresVinculo(cargo, "CARGOPUBLICO") == "1")
    info.Texto("acumCargo", SimNaoEscritoresVinculo(cargo.FieldByName("ACUMULACARGO").ComoInteger() > 1));
}

void EscreverRemuneracao(TnNo info, const TnPedidoEvento& p, const TnVinculoNaData& v) {
  // Rejects the empty case first because the overload called next, which takes the salary row and
  // its table name, is given a row to read. That call is to a different function, not a recursion.
  if (v.salario->IsEmpty()) FalharCampo(p, "FUNCSALARIO", "VALORSAL", "sem salário em vigor " + NoContrato(v));
  EscreverRemuneracao(info, p, *v.salario, "FUNCSALARIO");
}

TnData TerminoDoContrato(const TnPedidoEvento& p, const TnVinculoNaData& v) {
  const int dias = v.contrato->FieldByName("DIACONTREXP").ComoInteger();
  // TerminoContratoPrazo counts the admission day as the first one, so it needs at least one day;
  // zero would put the end before the admission.
  if (dias <= 0) FalharCampo(p, "FUNCCONTRATO", "DIACONTREXP", "do contrato por prazo determinado não informado");
  return TerminoContratoPrazo(v.contrato->FieldByName("DATAADM").ComoData(), dias,
                              v.contrato->FieldByName("DIAPRORROGCONTREXP").ComoInteger(), v.data);
}

// tpContr 1 indeterminate, 2 fixed in days, 3 bound to a fact
// (TIPOFATOPRAZODETERMINADO names it); the admission says whether either
// party may end it early.
void EscreverDuracao(TnNo info, const TnPedidoEvento& p, const TnVinculoNaData& v, TnEventoVinculo evento) {
  auto duracao = info.Filho("duracao");
  // An indeterminate contract has tpContr alone: no end date, assurance clause or object.
  if (!PrazoDeterminado(v)) {
    duracao.Texto("tpContr", "1");
    return;
  }
  const int fato = v.contrato->FieldByName("CODIGOTIPOFATO").ComoInteger();
  std::string objeto;
  // A fact takes the place of the end date. A fixed-term contract with CODIGOTIPOFATO 0 goes out
  // as tpContr 2 with dtTerm, and one with a fact goes as tpContr 3 with the fact's description in
  // objDet and no dtTerm. The description is required, so an unknown code fails.
  if (fato != 0) {
    auto ds = p.conexao->Abrir("SELECT DESCRICAOFATO FROM TIPOFATOPRAZODETERMINADO WHERE CODIGOTIPOFATO = :CODIGO",
                               TnParametros{{"CODIGO", fato}});
    objeto = ds->IsEmpty() ? std::string() : Cortado(AparadoEscritoresVinculo(*ds, "DESCRICAOFATO"), 255);
    if (objeto.empty()) FalharCampo(p, "FUNCCONTRATO", "CODIGOTIPOFATO", std::to_string(fato) + " não cadastrado");
  }
  duracao.Texto("tpContr", fato != 0 ? "3" : "2");
  if (fato == 0) duracao.Texto("dtTerm", TerminoDoContrato(p, v).ParaTextoISO());
  // The eSocial schema fixes the order of the elements, so clauAssec has to stay between dtTerm
  // and objDet.
  if (evento == TnEventoVinculo::Admissao)
    duracao.Texto("clauAssec", SimNaoEscritoresVinculo(AparadoEscritoresVinculo(*v.contrato, "CLAUSULAASSEGRESC") == "1"));
  duracao.TextoOpcional("objDet", objeto);
}

// The establishment's inscription as localTrabGeral: CNPJ 1, CNO 4, and the
// CAEPF (3) of an individual employer's establishment.
void EscreverLocalGeral(TnNo local, const TnPedidoEvento& p, const TnVinculoNaData& v) {
  const TnClientDataSet& l = *v.local;
  // From here on the type is the layout's, not the one stored in ESTAB. A CNPJ must have 14
  // characters and a CNO 12.
  const int tpInsc = TipoInscricaoESocial(l.FieldByName("TIPOINSCR").ComoInteger());
  const std::string estab = "do estabelecimento " + l.FieldByName("CODIGOESTAB").ComoString();
  std::string nrInsc;
  if (tpInsc == 1 || tpInsc == 4) {
    nrInsc = SemMascara(l.FieldByName("INSCRFEDERAL").ComoString());
    if (nrInsc.size() != (tpInsc == 1 ? 14u : 12u)) FalharCampo(p, "ESTAB", "INSCRFEDERAL", estab + " não informado ou inválido");
  } else if (tpInsc == 2) {
    // An establishment registered under a CPF is identified by its CAEPF, taken from another
    // column, and the type is turned from 2 into 3 when written. The CPF itself does not go into
    // this group.
    nrInsc = SoDigitos(l.FieldByName("INSCRCAEPF").ComoString());
    if (nrInsc.size() != 14) FalharCampo(p, "ESTAB", "INSCRCAEPF", estab + " não informado ou inválido");
  } else {
    FalharCampo(p, "ESTAB", "TIPOINSCR", estab + " com tipo de inscrição desconhecido");
  }
  local.Filho("localTrabGeral").Texto("tpInsc", std::to_string(tpInsc == 2 ? 3 : tpInsc)).Texto("nrInsc", nrInsc);
}

// The domestic and the temporary worker's place of work: the address of the
// establishment they are placed in.
void EscreverLocalTempDom(TnNo local, const TnPedidoEvento& p, const TnVinculoNaData& v) {
  const TnClientDataSet& l = *v.local;
  const std::string estab = "do estabelecimento " + l.FieldByName("CODIGOESTAB").ComoString();
  const std::string logradouro = Cortado(AparadoEscritoresVinculo(l, "ENDERECOESTAB"), 100);
  const std::string cep = SoDigitos(l.FieldByName("CEPENDERESTAB").ComoString());
  // The municipality's federal code has 7 digits. It comes from a join on state and municipality,
  // so a wrong state in ESTAB also shows up here as a missing code.
  const std::string municipio = SoDigitos(l.FieldByName("MUNICIPIOFEDERAL").ComoString());
  const std::string uf = AparadoEscritoresVinculo(l, "SIGLAESTADO");
  if (logradouro.empty()) FalharCampo(p, "ESTAB", "ENDERECOESTAB", estab + " não informado");
  if (cep.size() != 8) FalharCampo(p, "ESTAB", "CEPENDERESTAB", estab + " não informado ou inválido");
  if (municipio.size() != 7) FalharCampo(p, "MUNICIPIO", "CODIGOFEDERAL", "do município " + estab + " não informado");
  if (uf.size() != 2) FalharCampo(p, "ESTAB", "SIGLAESTADO", estab + " não informado");
  // The layout requires a number, so an address without one is sent as "S/N" instead of failing
  // like the other mandatory fields.
  std::string numero = Cortado(AparadoEscritoresVinculo(l, "NUMENDERESTAB"), 10);
  local.Filho("localTempDom")
      .Texto("dscLograd", logradouro)
      .Texto("nrLograd", numero.empty() ? "S/N" : numero)
      .TextoOpcional("complemento", Cortado(AparadoEscritoresVinculo(l, "COMPLENDERESTAB"), 30))
      .TextoOpcional("bairro", Cortado(AparadoEscritoresVinculo(l, "BAIRROENDERESTAB"), 90))
      .Texto("cep", cep)
      .Texto("codMunic", municipio)
      .Texto("uf", uf);
}

void EscreverLocalTrabalho(TnNo info, const TnPedidoEvento& p, const TnVinculoNaData& v) {
  if (v.local->IsEmpty()) FalharCampo(p, "FUNCLOCAL", "CODIGOESTAB", "sem local em vigor " + NoContrato(v));
  auto local = info.Filho("localTrabalho");
  // The two tests overlap on purpose: category 104 writes only localTempDom, 106 writes
  // localTrabGeral and then localTempDom, and the remaining categories write only localTrabGeral.
  if (v.codCateg != kCategDomestico) EscreverLocalGeral(local, p, v);
  if (v.codCateg == kCategDomestico || v.codCateg == kCategTemporario) EscreverLocalTempDom(local, p, v);
}

// The weekly hours (the scale's load in minutes), the kind of workday and
// the part-time kind of the schedule in force, and whether the shift has
// night hours (ESCALA.TURNO 1 Misto, 3 Noturno). Required under the
// timetable's rules (tpRegJor 1).
void EscreverHorContratual(TnNo info, const TnPedidoEvento& p, const TnVinculoNaData& v, int regimeJornada) {
  if (v.escala->IsEmpty()) {
    // Only the workday under the timetable's rules must have its hours.
    if (regimeJornada != 1) return;
    FalharCampo(p, "FUNCESCALA", "CODIGOESCALA", "sem escala em vigor " + NoContrato(v));
  }
  const TnClientDataSet& e = *v.escala;
  // Outside the timetable's rules the group is optional: it goes when the
  // schedule's kind and description are typed.
  if (regimeJornada != 1 && (e.FieldByName("TIPOJORNADA").EhNulo() || AparadoEscritoresVinculo(e, "DESCRTIPOJORNADA").empty())) return;
  // CARGAHORSEMANAL is in minutes and must stay below 100 hours: 2640 becomes 44 hours and 2190
  // becomes 36.5, while 6000 is refused.
  const std::int64_t minutos = e.FieldByName("CARGAHORSEMANAL").ComoInt64();
  if (minutos <= 0 || minutos >= 100 * 60)
    FalharCampo(p, "ESCALA", "CARGAHORSEMANAL",
                "da escala " + e.FieldByName("CODIGOESCALA").ComoString() + " fora das horas semanais do leiaute");
  const int tipoJornada = e.FieldByName("TIPOJORNADA").ComoInteger();
  // The S-1.3 kinds; 1 is the earlier layout's and has no S-1.3 code.
  if (tipoJornada < 2 || tipoJornada > 9 || tipoJornada == 8)
    FalharCampo(p, "FUNCESCALA", "TIPOJORNADA",
                e.FieldByName("TIPOJORNADA").EhNulo() ? "não informado " + NoContrato(v)
                                                      : std::to_string(tipoJornada) + " não é um tipo de jornada do S-1.3");
  const int parcial = e.FieldByName("TEMPOPARCIAL").ComoInteger();
  if (parcial < 0 || parcial > 3) FalharCampo(p, "FUNCESCALA", "TEMPOPARCIAL", std::to_string(parcial) + " inválido");
  const std::string descricao = Cortado(AparadoEscritoresVinculo(e, "DESCRTIPOJORNADA"), 999);
  if (descricao.empty()) FalharCampo(p, "FUNCESCALA", "DESCRTIPOJORNADA", "não informado " + NoContrato(v));
  // Night hours come from the shift of the ESCALA row alone, not from the actual timetable. A
  // mixed shift counts as having them.
  const int turno = e.FieldByName("TURNO").ComoInteger();
  info.Filho("horContratual")
      .Texto("qtdHrsSem", TnDecimal(minutos).Dividir(TnDecimal(60), 2).ParaTexto())
      .Texto("tpJornada", std::to_string(tipoJornada))
      .Texto("tmpParc", std::to_string(parcial))
      .Texto("horNoturno", SimNaoEscritoresVinculo(turno == 1 || turno == 3))
      .Texto("dscJorn", descricao);
}

// REGIMEJOR is the layout's tpRegJor (1 timetable, 2 external activity,
// 3 art. 62 II, 4 telework).
int RegimeJornada(const TnPedidoEvento& p, const TnVinculoNaData& v) {
  // Called from both EscreverInfoRegimeTrab and EscreverInfoContrato, so each worker under the CLT
  // regime must have a schedule in force, even when horContratual ends up omitted.
  if (v.escala->IsEmpty()) FalharCampo(p, "FUNCESCALA", "REGIMEJOR", "sem escala em vigor " + NoContrato(v));
  const int regime = v.escala->FieldByName("REGIMEJOR").ComoInteger();
  if (regime < 1 || regime > 4) FalharCampo(p, "FUNCESCALA", "REGIMEJOR", std::to_string(regime) + " inválido");
  return regime;
}

// The judicial permit of a minor's contract (POSSUIALVARA), by its process.
void EscreverAlvara(TnNo info, const TnPedidoEvento& p, const TnVinculoNaData& v) {
  // Contracts without the permit flag skip the query and the group. With the flag set, a process
  // that is missing or has other than 20 digits is an error, not an omission.
  if (AparadoEscritoresVinculo(*v.contrato, "POSSUIALVARA") != "1") return;
  auto ds = p.conexao->Abrir(
      "SELECT NUMEROPROC FROM PROCESSOJUDADM WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOPROCESSOJUDADM = :PROCESSO",
      TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa},
                   {"PROCESSO", v.contrato->FieldByName("CODIGOPROCESSOJUDADM").ComoInteger()}});
  const std::string numero = ds->IsEmpty() ? std::string() : SoDigitos(ds->FieldByName("NUMEROPROC").ComoString());
  if (numero.size() != 20)
    FalharCampo(p, "FUNCCONTRATO", "CODIGOPROCESSOJUDADM", "do alvará judicial sem o processo judicial de 20 dígitos");
  info.Filho("alvaraJudicial").Texto("nrProcJud", numero);
}

// ---- The events.

// An exclusion goes by the S-3000; inclusion, alteration and retification make the event.
void ChecarOperacao(const TnPedidoEvento& p) {
  // Called first by both event writers, so an unsupported operation stops before the registry is
  // read.
  if (p.operacao == kOperacaoInclusao || p.operacao == kOperacaoAlteracao || p.operacao == kOperacaoRetificacao) return;
  throw EnGeracaoXML("Empresa " + std::to_string(p.codigoEmpresa) + ", evento " + p.evento + ": operação " +
                     std::to_string(p.operacao) + " não gera o XML do evento (a exclusão é o S-3000).");
}

// The worker without an employment contract goes by the S-2300 events.
void ChecarCategoriaComVinculo(const TnPedidoEvento& p, const TnVinculoNaData& v) {
  // Needs the category already resolved by LerVinculoNaData, since it may come from the contract
  // type and not from the contract itself.
  if (EhCategoriaSemVinculo(v.codCateg))
    FalharCampo(p, "FUNCCONTRATO", "CATEGESOCIAL",
                std::to_string(v.codCateg) + " é de trabalhador sem vínculo de emprego (eventos S-2300)");
}

std::string MatriculaValida(const TnPedidoEvento& p, const TnClientDataSet& contrato) {
  const std::string matricula = MatriculaDoContrato(contrato);
  if (matricula.empty() || matricula.size() > 30)
    FalharCampo(p, "FUNCCONTRATO", "MATRICULAESOCIAL", "não informado ou com mais de 30 caracteres");
  return matricula;
}

// The transfer an admission of kind 2 to 4 carries on: the previous
// contract that ended by the same kind of transfer (FUNCCONTRANT.FORMADESLIG)
// and the transfer date.
void EscreverSucessaoVinculo(TnNo vinculo, const TnPedidoEvento& p, const TnVinculoNaData& v) {
  // Reads v.local with no emptiness test. In the S-2200 this is covered by order:
  // EscreverInfoRegimeTrab runs earlier and EscreverAdmissao refuses a contract without a place of
  // work.
  const int tipoAdm = v.local->FieldByName("TIPOADM").ComoInteger();
  if (tipoAdm < 2 || tipoAdm > 4) return;
  // The kind of admission is also the search key: an admission of kind 3 looks for a previous
  // contract with FORMADESLIG 3. Among several, the latest end date wins, then the highest SEQ.
  auto ant = p.conexao->Abrir(
      "SELECT TIPOINSCR, INSCRFEDERAL, MATRICULA FROM FUNCCONTRANT WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
      "CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND FORMADESLIG = :FORMA ORDER BY DATAFINAL DESC, SEQ DESC",
      TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOFUNCCONTR", CodigoContrato(v)}, {"FORMA", tipoAdm}});
  if (ant->IsEmpty())
    FalharCampo(p, "FUNCCONTRANT", "FORMADESLIG",
                "sem o contrato anterior da transferência " + std::to_string(tipoAdm) + " do contrato " +
                    std::to_string(CodigoContrato(v)));
  // FUNCCONTRANT.TIPOINSCR 1 CPF, 2 CNPJ, 3 CEI, 5 CGC as the layout's 2, 1, 6, 5.
  int tpInsc = 0;
  switch (ant->FieldByName("TIPOINSCR").ComoInteger()) {
    case 1: tpInsc = 2; break;
    case 2: tpInsc = 1; break;
    case 3: tpInsc = 6; break;
    case 5: tpInsc = 5; break;
    default: FalharCampo(p, "FUNCCONTRANT", "TIPOINSCR", "do empregador anterior não é CNPJ, CPF, CEI nem CGC");
  }
  // Only a CNPJ may contain letters; the other kinds are reduced to digits.
  const std::string nrInsc = tpInsc == 1 ? SemMascara(ant->FieldByName("INSCRFEDERAL").ComoString())
                                         : SoDigitos(ant->FieldByName("INSCRFEDERAL").ComoString());
  if (nrInsc.empty()) FalharCampo(p, "FUNCCONTRANT", "INSCRFEDERAL", "do empregador anterior não informado");
  const TnField& transferencia = v.contrato->FieldByName("DATATRANSFEMP");
  if (transferencia.EhNulo()) FalharCampo(p, "FUNCCONTRATO", "DATATRANSFEMP", "da admissão por transferência não informado");
  vinculo.Filho("sucessaoVinc")
      .Texto("tpInsc", std::to_string(tpInsc))
      .Texto("nrInsc", nrInsc)
      .TextoOpcional("matricAnt", Cortado(AparadoEscritoresVinculo(*ant, "MATRICULA"), 30))
      .Texto("dtTransf", transferencia.ComoData().ParaTextoISO());
}

}  // namespace

void EscreverLocalTrabalhoGeral(TnNo pai, const TnPedidoEvento& p, const TnVinculoNaData& v) {
  // Makes the check that EscreverLocalTrabalho makes for its own callers, since EscreverLocalGeral
  // reads the row directly.
  if (v.local->IsEmpty()) FalharCampo(p, "FUNCLOCAL", "CODIGOESTAB", "sem local de trabalho em vigor " + NoContrato(v));
  EscreverLocalGeral(pai, p, v);
}

TnData TerminoContratoPrazo(const TnData& admissao, int dias, int diasProrrogacao, const TnData& data) {
  // The admission day is day 1, hence the minus one: 45 days from 01/04/2025 end on 15/05/2025.
  const TnData primeiro = admissao.SomarDias(dias - 1);
  // The extension counts only once the first term is over. With 45 more days, a date up to
  // 15/05/2025 still gives 15/05/2025, and 16/05/2025 gives 29/06/2025. An S-2200 is read on the
  // admission date and so carries the first term.
  if (diasProrrogacao > 0 && data > primeiro) return primeiro.SomarDias(diasProrrogacao);
  return primeiro;
}

TnVinculoNaData LerVinculoNaData(const TnPedidoEvento& p, const TnClientDataSet& contrato, const TnData& data) {
  TnVinculoNaData v;
  // Keeps a pointer, not a copy: the contract's data set must outlive the snapshot. This and the
  // date are set first because LerEmVigor takes its parameters from them.
  v.contrato = &contrato;
  v.data = data;
  v.tipoContrato = p.conexao->Abrir("SELECT TIPOCONTR, CATEGESOCIAL FROM TIPOCONTRATO WHERE CODIGOTIPOCONTR = :CODIGO",
                                    TnParametros{{"CODIGO", contrato.FieldByName("CODIGOTIPOCONTR").ComoInteger()}});
  // The registry keeps the layout's codes: REGIMETRAB 1 CLT, 2 statutory;
  // REGIMEPREV 1 RGPS, 2 RPPS, 3 abroad. Both default to 1.
  const TnField& regimeTrab = contrato.FieldByName("REGIMETRAB");
  v.tpRegTrab = regimeTrab.EhNulo() ? 1 : regimeTrab.ComoInteger();
  if (v.tpRegTrab != 1 && v.tpRegTrab != 2) FalharCampo(p, "FUNCCONTRATO", "REGIMETRAB", std::to_string(v.tpRegTrab) + " inválido");
  const TnField& regimePrev = contrato.FieldByName("REGIMEPREV");
  v.tpRegPrev = regimePrev.EhNulo() ? 1 : regimePrev.ComoInteger();
  if (v.tpRegPrev < 1 || v.tpRegPrev > 3) FalharCampo(p, "FUNCCONTRATO", "REGIMEPREV", std::to_string(v.tpRegPrev) + " inválido");
  const TnField& categoria = contrato.FieldByName("CATEGESOCIAL");
  // The contract's own category wins when filled and not zero; otherwise the contract type's
  // applies. With neither, the value is 0 and the range check below refuses it.
  v.codCateg = !categoria.EhNulo() && categoria.ComoInteger() != 0 ? categoria.ComoInteger()
               : v.tipoContrato->IsEmpty()                         ? 0
                                                                   : v.tipoContrato->FieldByName("CATEGESOCIAL").ComoInteger();
  if (v.codCateg < 101 || v.codCateg > 999) FalharCampo(p, "FUNCCONTRATO", "CATEGESOCIAL", "não informado");

  // This and the following queries join the catalogues with LEFT JOIN, so a code missing from a
  // catalogue does not hide the contract's row. No row is required here: each writer checks those
  // it uses and names the table at fault.
  v.cargo = LerEmVigor(p, v,
                       "SELECT F.CODIGOCARGO, F.CODIGOFUNCAO, C.DESCRCARGO, C.CBO, C.CARGOPUBLICO, C.ACUMULACARGO, "
                       "N.DESCRFUNCAO, N.CBO AS CBOFUNCAO FROM FUNCCARGO F "
                       "LEFT JOIN CARGO C ON C.CODIGOCARGO = F.CODIGOCARGO "
                       "LEFT JOIN FUNCAO N ON N.CODIGOFUNCAO = F.CODIGOFUNCAO "
                       "WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA AND F.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
                       "F.DATAINICIAL <= :DATA ORDER BY F.DATAINICIAL DESC");
  // SEQ breaks the tie between salary changes of the same day, so the last one recorded is taken.
  v.salario = LerEmVigor(p, v,
                         "SELECT DATAINICIAL, DATAEFEITO, TIPOSALARIO, VALORSAL, DESCRSAL FROM FUNCSALARIO "
                         "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
                         "DATAINICIAL <= :DATA ORDER BY DATAINICIAL DESC, SEQ DESC");
  // Here the start of validity is DATATRANSF. The establishment is matched by company and code,
  // and the municipality by state and code, because the short codes alone are not used as keys.
  v.local = LerEmVigor(p, v,
                       "SELECT L.CODIGOESTAB, L.TIPOADM, L.INDICATADM, L.NUMEROPROCESSO, E.TIPOINSCR, E.INSCRFEDERAL, "
                       "E.INSCRCAEPF, E.ENDERECOESTAB, E.NUMENDERESTAB, E.COMPLENDERESTAB, E.BAIRROENDERESTAB, "
                       "E.CEPENDERESTAB, E.SIGLAESTADO, M.CODIGOFEDERAL AS MUNICIPIOFEDERAL FROM FUNCLOCAL L "
                       "LEFT JOIN ESTAB E ON E.CODIGOEMPRESA = L.CODIGOEMPRESA AND E.CODIGOESTAB = L.CODIGOESTAB "
                       "LEFT JOIN MUNICIPIO M ON M.SIGLAESTADO = E.SIGLAESTADO AND M.CODIGOMUNIC = E.CODIGOMUNIC "
                       "WHERE L.CODIGOEMPRESA = :CODIGOEMPRESA AND L.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
                       "L.DATATRANSF <= :DATA ORDER BY L.DATATRANSF DESC");
  v.escala = LerEmVigor(p, v,
                        "SELECT F.CODIGOESCALA, F.REGIMEJOR, F.TIPOJORNADA, F.DESCRTIPOJORNADA, F.TEMPOPARCIAL, "
                        "E.CARGAHORSEMANAL, E.TURNO FROM FUNCESCALA F "
                        "LEFT JOIN ESCALA E ON E.CODIGOESCALA = F.CODIGOESCALA "
                        "WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA AND F.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
                        "F.DATAINICIAL <= :DATA ORDER BY F.DATAINICIAL DESC");
  v.sindicato = LerEmVigor(p, v,
                           "SELECT F.CODIGOSIND, S.INSCRFEDERAL AS CNPJSIND FROM FUNCSINDICATO F "
                           "LEFT JOIN SINDICATO S ON S.CODIGOSIND = F.CODIGOSIND "
                           "WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA AND F.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
                           "F.DATAINICIAL <= :DATA ORDER BY F.DATAINICIAL DESC");
  return v;
}

void EscreverInfoRegimeTrab(TnNo vinculo, const TnPedidoEvento& p, const TnVinculoNaData& v, TnEventoVinculo evento) {
  const bool admissao = evento == TnEventoVinculo::Admissao;
  if (v.tpRegTrab == 2) {
    // The alteration of a statutory servant under the general regime has no group.
    if (!admissao && v.tpRegPrev != 2) return;
    FalharCampo(p, "FUNCCONTRATO", "REGIMETRAB",
                "2 (estatutário) pede o grupo infoEstatutario (provimento, plano de previdência, abono de "
                "permanência), que o cadastro do contrato não guarda");
  }
  // The calls below follow the order the eSocial schema sets for infoCeletista: admission data,
  // workday regime, activity and union, FGTS, then the temporary worker or the apprentice. Moving
  // one would make the XML fail the schema.
  auto clt = vinculo.Filho("infoRegimeTrab").Filho("infoCeletista");
  if (admissao) EscreverAdmissao(clt, p, v);
  clt.Texto("tpRegJor", std::to_string(RegimeJornada(p, v)))
      .Texto("natAtividade", std::to_string(NaturezaAtividade(v)))
      .Texto("cnpjSindCategProf", CNPJSindicato(p, v));
  if (admissao) EscreverFGTS(clt, p, v);
  if (v.codCateg == kCategTemporario) {
    if (admissao) {
      EscreverTrabTemporarioAdmissao(clt, p, v);
    } else {
      // The extension of the temporary contract, when it has one.
      const std::string justificativa = Cortado(AparadoEscritoresVinculo(*v.contrato, "JUSTPRORROG"), 999);
      // Without a justification the alteration has no trabTemporario group at all, unlike the
      // admission, where the group is mandatory.
      if (!justificativa.empty()) clt.Filho("trabTemporario").Texto("justProrr", justificativa);
    }
  }
  if (v.codCateg == kCategAprendiz) EscreverAprendiz(clt, p, v);
}

void EscreverInfoContrato(TnNo vinculo, const TnPedidoEvento& p, const TnVinculoNaData& v, TnEventoVinculo evento) {
  auto info = vinculo.Filho("infoContrato");
  EscreverCargo(info, p, v);
  info.Texto("codCateg", std::to_string(v.codCateg));
  // Pay and duration go out only under the CLT regime. A statutory servant gets this far only in
  // an alteration, because the admission has already failed in EscreverInfoRegimeTrab.
  if (v.tpRegTrab == 1) {
    EscreverRemuneracao(info, p, v);
    EscreverDuracao(info, p, v, evento);
  }
  EscreverLocalTrabalho(info, p, v);
  // The 0 passed for a statutory servant is none of the tpRegJor codes. It sends
  // EscreverHorContratual down the optional path and avoids RegimeJornada, which would demand a
  // schedule.
  EscreverHorContratual(info, p, v, v.tpRegTrab == 1 ? RegimeJornada(p, v) : 0);
  EscreverAlvara(info, p, v);
}

TnEventoGerado EscreverS2200(const TnPedidoEvento& p) {
  ChecarOperacao(p);
  auto contrato = LerContratoPessoa(p);
  // A contract or employer that is not found returns an empty result with no XML, whereas invalid
  // data raises an error. Callers have to tell the two outcomes apart.
  if (!contrato || contrato->IsEmpty()) return {};
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  // The snapshot is taken on the admission date, so regenerating the event later does not pick up
  // posts, salaries or places of work that started afterwards.
  const TnVinculoNaData v = LerVinculoNaData(p, *contrato, contrato->FieldByName("DATAADM").ComoData());
  ChecarCategoriaComVinculo(p, v);
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtAdmissao", p.versaoLeiaute));
  auto evento = IniciarEventoTrabalhador(doc, "evtAdmissao", p, *empregador, cfg, gerado);
  EscreverTrabalhador(evento, p, *contrato, TnGrupoTrabalhador::Admissao);
  auto vinculo = evento.Filho("vinculo");
  vinculo.Texto("matricula", MatriculaValida(p, *contrato))
      .Texto("tpRegTrab", std::to_string(v.tpRegTrab))
      .Texto("tpRegPrev", std::to_string(v.tpRegPrev))
      .Texto("cadIni", "N");
  // Must come before EscreverSucessaoVinculo, both for the order of the elements and for the
  // checks on the place of work which that function depends on.
  EscreverInfoRegimeTrab(vinculo, p, v, TnEventoVinculo::Admissao);
  EscreverInfoContrato(vinculo, p, v, TnEventoVinculo::Admissao);
  EscreverSucessaoVinculo(vinculo, p, v);
  gerado.xml = doc.Serializar();
  return gerado;
}

TnEventoGerado EscreverS2206(const TnPedidoEvento& p) {
  ChecarOperacao(p);
  const TnValor dataAlteracao = ValorDaChave(p, "DATAINICIAL");
  // The alteration date chooses every row of the snapshot, so nothing can be read without it.
  if (dataAlteracao.EhNulo())
    throw EnGeracaoXML("Empresa " + std::to_string(p.codigoEmpresa) + ", evento " + p.evento +
                       ": data da alteração (ESOCIALDADOSS2206.DATAINICIAL) não informada.");
  auto contrato = LerContratoPessoa(p);
  if (!contrato || contrato->IsEmpty()) return {};
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  const TnData data = dataAlteracao.ComoData();
  // An alteration on the admission day itself is accepted; only an earlier date is refused.
  if (data < contrato->FieldByName("DATAADM").ComoData())
    FalharCampo(p, "ESOCIALDADOSS2206", "DATAINICIAL",
                data.ParaTextoBR() + " anterior à admissão do contrato " +
                    contrato->FieldByName("CODIGOFUNCCONTR").ComoString());
  const TnVinculoNaData v = LerVinculoNaData(p, *contrato, data);
  ChecarCategoriaComVinculo(p, v);
  // The remuneration's effect date: the key's, else that of the salary
  // change of the same date (a collective agreement's).
  TnValor efeito = ValorDaChave(p, "DATAEFEITO");
  // The salary in force may have begun long before, so its effect date is used only if it starts
  // on the alteration date. For an alteration on 01/05/2025, a salary from that day with effect on
  // 01/03/2025 gives dtEf 2025-03-01, while one in force since 01/01/2025 gives no dtEf.
  if (efeito.EhNulo() && !v.salario->IsEmpty() && v.salario->FieldByName("DATAINICIAL").ComoData() == data)
    efeito = v.salario->FieldByName("DATAEFEITO").Valor();

  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtAltContratual", p.versaoLeiaute));
  auto evento = IniciarEventoTrabalhador(doc, "evtAltContratual", p, *empregador, cfg, gerado);
  // Identifies the existing bond in place of the worker's full data that the S-2200 writes.
  EscreverIdeVinculo(evento, p, *contrato);
  auto alteracao = evento.Filho("altContratual");
  alteracao.Texto("dtAlteracao", data.ParaTextoISO());
  if (!efeito.EhNulo()) alteracao.Texto("dtEf", efeito.ComoData().ParaTextoISO());
  auto vinculo = alteracao.Filho("vinculo");
  vinculo.Texto("tpRegPrev", std::to_string(v.tpRegPrev));
  // The same group writers as in the admission, with the other event kind: the admission data,
  // FGTS option and assurance clause are left out, and the end date is worked out for the
  // alteration date, so it may include the extension.
  EscreverInfoRegimeTrab(vinculo, p, v, TnEventoVinculo::AlteracaoContratual);
  EscreverInfoContrato(vinculo, p, v, TnEventoVinculo::AlteracaoContratual);
  gerado.xml = doc.Serializar();
  return gerado;
}

namespace {
// These objects are constructed during static initialization and tie each event code to its
// writer, so both writers must keep the signature that TnRegistroEscritor takes.
const TnRegistroEscritor kS2200("S-2200", EscreverS2200);
const TnRegistroEscritor kS2206("S-2206", EscreverS2206);
}  // namespace

}  // namespace bookkeeping
