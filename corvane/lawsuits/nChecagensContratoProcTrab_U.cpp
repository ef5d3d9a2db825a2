/*
 * Decides whether a lawsuit contract row may be saved. ChecarContratoProcTrab gathers the row and
 * three layout answers into one TnLinhaContratoChecagem and hands it to small checks that run in a
 * fixed order. The Checar functions throw EnField, which ends the run at once, so later checks may
 * count on earlier ones having passed. Reminders only open a dialog and let the run go on, so one
 * can be shown before a later check refuses the row. Header, detail and sibling rows are looked up
 * in the database, not in the dataset.
 */
#include "nChecagensContratoProcTrab_U.h"

#include <string>

#include "corvane/frame/nEnumeracoes_U.h"
#include "corvane/lawsuits/taxes/nRegrasTributosProcTrab_U.h"
#include "nDetalhesContratoProcTrab_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

using namespace fw;
using bookkeeping::TneSocialUtil::ConferirVersaoLeiaute;
using bookkeeping::TneSocialUtil::EhLeiauteSimplificado01_02_00;

namespace {

constexpr int kVersao12Checagem = 12;
constexpr const char* kTabelaCabecalhoChecagem = "ESOCIALPROCTRAB";

// What the checks read of the row and of its lawsuit once.
struct TnLinhaContratoChecagem {
  // A reference, so the struct must not outlive the dataset given to ChecarContratoProcTrab.
  const TnClientDataSet& ds;
  int empresa;
  bool versao12;        // layout version 12 for the row's company
  bool leiauteS12;      // ValidarLeiaute0102ComSentencaLeiaute0101
  bool ativaS12;        // S-1.2 for the active company
};

void InformarChecagem(const char* texto) { nMessageDlg(texto, TnTipoDialogo::Informacao, {"Ok"}); }

std::string TextoChecagem(const TnClientDataSet& ds, const char* campo) { return TextoTrib(ds, campo); }

// An empty date becomes nullopt, which lets the callers skip a comparison instead of comparing
// with a made-up date.
std::optional<TnData> DataChecagem(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  if (f.EhNulo()) return std::nullopt;
  return f.ComoData();
}

// Members 1 to 9 of the eSocial categories: 101 to 108 and 111.
bool EhEmpregadoChecagem(int categoria, bool com104) {
  using C = TnCategoriaeSocial;
  // 104 stays out of the base list because it has rules of its own; a caller that wants it counted
  // passes com104.
  TnCategoriaeSocialEnum::Lista membros = {C::ce101, C::ce102, C::ce103, C::ce105, C::ce106,
                                           C::ce107, C::ce108, C::ce111};
  if (com104) membros.push_back(C::ce104);
  return TnCategoriaeSocialEnum::EstaNoArray(TnCategoriaeSocialEnum::ValueToEnum(categoria), membros);
}

bool EhCategoria104Checagem(int categoria) {
  return TnCategoriaeSocialEnum::ValueToEnum(categoria) == TnCategoriaeSocial::ce104;
}

// The column may also be an SQL expression, as the COUNT sum in ChecarResponsaveis is. The result
// can be null, so callers test that before converting it.
TnValor ColunaCabecalhoChecagem(const TnClientDataSet& ds, const char* coluna) {
  return PegarValorCampo(kTabelaCabecalhoChecagem, coluna, CondicaoLitigioProcTrab(), ParametrosLitigioProcTrab(ds));
}

bool TemLinhaDoContratoChecagem(const TnClientDataSet& ds, const char* tabela) {
  return PegarTemRegistro(tabela, "CODIGOEMPRESA", CondicaoContratoProcTrab(), ParametrosContratoProcTrab(ds));
}

void ChecarSequencia(const TnLinhaContratoChecagem& l) {
  if (InteiroOuZeroTrib(l.ds, "SEQUENCIA") == 0) throw EnField("SEQUENCIA", kMsgSequenciaInvalida);
}

// Regime 2 is refused for the listed employee categories, and 104 is not among them. Part time,
// when filled, must be 1 for category 104 and must not be 1 for others: 104 with 0 and 101 with 1
// are both refused, 101 with 0 passes. An empty TMPPARC is accepted for each category.
void ChecarRegimeETempoParcial(const TnLinhaContratoChecagem& l) {
  const int categoria = InteiroOuZeroTrib(l.ds, "CODCATEG");
  if (InteiroOuZeroTrib(l.ds, "TPREGPREV") == 2 && EhEmpregadoChecagem(categoria, false))
    throw EnField("TPREGPREV", kMsgRegimePrevInvalido);
  if (!PreenchidoTrib(l.ds, "TMPPARC")) return;
  const bool parcial1 = InteiroOuZeroTrib(l.ds, "TMPPARC") == 1;
  if (EhCategoria104Checagem(categoria) != parcial1) throw EnField("TMPPARC", kMsgTempoParcialInvalido);
}

void ChecarSucedido(const TnLinhaContratoChecagem& l) {
  const auto transferencia = DataChecagem(l.ds, "DTTRANSF");
  if (InteiroOuZeroTrib(l.ds, "TPINSCSUCEDIDO") == 5 && transferencia &&
      *transferencia <= TnData::DeAnoMesDia(1999, 6, 30))
    throw EnField("TPINSCSUCEDIDO", kMsgTipoInscSucedidoInvalido);
}

// A row without a termination date has nothing to check here. A termination on the admission day
// is allowed.
void ChecarDesligamento(const TnLinhaContratoChecagem& l) {
  const auto desligamento = DataChecagem(l.ds, "DTDESLIG");
  if (!desligamento) return;
  const auto admissao = DataChecagem(l.ds, "DTADM");
  if (admissao && *desligamento < *admissao) throw EnField("DTDESLIG", kMsgDesligAntesAdmissao);
  // Up to ten days ahead is accepted: on 01/03/2025 the last valid date is 11/03/2025.
  if (*desligamento > TnData::Hoje().SomarDias(10)) throw EnField("DTDESLIG", kMsgDataRescisaoInvalida);
  // The comparison with the competences applies only from here on, to rows whose company is on
  // layout version 12.
  if (!l.versao12) return;
  const auto inicial = DataChecagem(l.ds, "COMPINI");
  if (inicial && *inicial > *desligamento) throw EnField("DTDESLIG", kMsgCompIniAposDeslig);
  const auto final = DataChecagem(l.ds, "COMPFIM");
  if (final && *final > *desligamento) throw EnField("DTDESLIG", kMsgCompFimAposDeslig);
}

void ChecarTermino(const TnLinhaContratoChecagem& l) {
  const auto termino = DataChecagem(l.ds, "DTTERM");
  const auto inicio = DataChecagem(l.ds, "DTINICIO");
  if (termino && inicio && *termino < *inicio) throw EnField("DTTERM", kMsgTerminoAntesInicio);
}

// Ties the contract kind to the header's responsible. Kind 8 needs RESPINDIRETA of at least 1. A
// header with a direct responsible accepts kind 8 under either layout, and kind 6 under version 12
// only.
void ChecarResponsaveis(const TnLinhaContratoChecagem& l) {
  const std::string tipo = TextoChecagem(l.ds, "TPCONTR");
  if (tipo == "8") {
    const TnValor indireta = ColunaCabecalhoChecagem(l.ds, "RESPINDIRETA");
    const std::string texto = indireta.EhNulo() ? std::string() : indireta.ComoString();
    // The empty text is tested first, so a null never reaches ComoInteger.
    if (texto.empty() || indireta.ComoInteger() < 1) throw EnField("TPCONTR", kMsgRespIndireta);
  } else if (l.leiauteS12 && tipo == "9") {
    InformarChecagem(kMsgPreencherUnificacao);
  }
  // COUNT leaves nulls out, so one header row gives 2 when both the kind and the number of the
  // registration are filled. With just one of them the sum is 1 and does not count as a direct
  // responsible.
  const TnValor contagem = ColunaCabecalhoChecagem(l.ds, "COUNT(TPINSC) + COUNT(NRINSC)");
  const bool temDireto = !contagem.EhNulo() && contagem.ComoInteger() > 1;
  if (!temDireto || tipo == "8") return;
  if (l.versao12) {
    if (tipo != "6") throw EnField("TPCONTR", kMsgRespDiretoVersao12);
  } else {
    throw EnField("TPCONTR", kMsgRespDiretoAnterior);
  }
}

// The two repercussions follow different flags: 1 depends on leiauteS12 and 5 on versao12. Either
// way the reminder appears only while the contract has no calculation bases.
void LembrarBases(const TnLinhaContratoChecagem& l) {
  const int repercussao = InteiroOuZeroTrib(l.ds, "INDREPERC");
  if (repercussao != 1 && repercussao != 5) return;
  const bool semBases = !TemLinhaDoContratoChecagem(l.ds, "PROCTRABBASESCALCULO");
  if (l.leiauteS12 && repercussao == 1 && semBases) InformarChecagem(kMsgPreencherBasesReperc1);
  if (l.versao12 && repercussao == 5 && semBases) InformarChecagem(kMsgPreencherBasesReperc5);
}

void ChecarPensao(const TnLinhaContratoChecagem& l) {
  if (PreenchidoTrib(l.ds, "PERCALIMENT")) {
    const TnDecimal p = ValorOuZeroTrib(l.ds, "PERCALIMENT");
    // Both ends are valid: 0.01 and 100 pass, while 0 and 100.01 are refused. The lower limit is
    // built from text to be an exact decimal, not a rounded binary fraction.
    if (p < TnDecimal::DeTexto("0.01") || p > TnDecimal(100)) throw EnField("PERCALIMENT", kMsgPercentualPensao);
  }
  // Only a typed zero is refused; an empty amount means none was given and passes.
  if (PreenchidoTrib(l.ds, "VRALIM") && ValorOuZeroTrib(l.ds, "VRALIM") == TnDecimal())
    throw EnField("VRALIM", kMsgValorPensaoContrato);
}

// Follows the layout of the active company, not that of the row's company as versao12 does; the
// two can differ.
void ChecarCompetencias(const TnLinhaContratoChecagem& l) {
  if (!l.ativaS12) return;
  const auto inicial = DataChecagem(l.ds, "COMPINI");
  const std::string tipo = TextoChecagem(l.ds, "TPCONTR");
  if (inicial) {
    // Both sides are cut to the first of the month, so the day does not matter: admission on
    // 20/03/2025 and COMPINI on 01/03/2025 count as equal.
    const TnData mesInicial = inicial->InicioDoMes();
    const auto admissao = DataChecagem(l.ds, "DTADM");
    const auto inicio = DataChecagem(l.ds, "DTINICIO");
    const TnData mesAdmissao = admissao ? admissao->InicioDoMes() : TnData();
    if ((tipo == "1" || tipo == "3" || tipo == "7" || tipo == "8" || tipo == "9") && mesInicial < mesAdmissao)
      throw EnField("COMPINI", kMsgCompIniTipos13789);
    if ((tipo == "2" || tipo == "4" || tipo == "5") && mesInicial != mesAdmissao)
      throw EnField("COMPINI", kMsgCompIniTipos245);
    // Kind 6 is measured against DTINICIO instead of the admission, and is not checked while that
    // date is empty.
    if (tipo == "6" && inicio && mesInicial < inicio->InicioDoMes()) throw EnField("COMPINI", kMsgCompIniTipo6);
  }
  const auto final = DataChecagem(l.ds, "COMPFIM");
  if (!final) return;
  const TnValor sentenca = ColunaCabecalhoChecagem(l.ds, "DTSENT");
  // Without a sentence date yet, today is the limit.
  const TnData dataSentenca = sentenca.EhNulo() ? TnData::Hoje() : sentenca.ComoData();
  const TnData mesFinal = final->InicioDoMes();
  // The first day of the final month is compared with the full sentence date, so the month of the
  // sentence itself is allowed. With a sentence on 15/03/2025, March gives 01/03 and passes, and
  // April gives 01/04 and is refused.
  if ((inicial && mesFinal < inicial->InicioDoMes()) || mesFinal > dataSentenca)
    throw EnField("COMPFIM", kMsgCompFimSentenca);
}

void LembrarAbono(const TnLinhaContratoChecagem& l) {
  if (l.ativaS12 && TextoChecagem(l.ds, "INDENABONO") == "1" && !TemLinhaDoContratoChecagem(l.ds, "PROCTRABABONO"))
    InformarChecagem(kMsgPreencherAbono);
}

// Anything other than "1" in INDCONTR, an empty value included, leads to the search, but the other
// contract must hold '0' to cause the refusal.
void ChecarUmContratoSemAdmissao(const TnLinhaContratoChecagem& l) {
  if (TextoChecagem(l.ds, "INDCONTR") == "1") return;
  TnParametros p = ParametrosLitigioProcTrab(l.ds);
  // The row's own sequence is excluded, or saving an existing contract again would collide with
  // itself.
  p.Adicionar("SEQUENCIA", l.ds.FieldByName("SEQUENCIA").Valor());
  if (PegarTemRegistro(kTabelaContratoProcTrab, "CODIGOEMPRESA",
                       CondicaoLitigioProcTrab() + " AND SEQUENCIA <> :SEQUENCIA AND INDCONTR = '0'", p))
    throw EnField("INDCONTR", kMsgUmContratoSemAdmissao);
}

void ChecarMudancas(const TnLinhaContratoChecagem& l) {
  const std::string categoria = TextoChecagem(l.ds, "INDCATEG");
  const std::string natureza = TextoChecagem(l.ds, "INDNATATIV");
  // These reminders do not look for existing rows, so they appear at each save while the answer is
  // "1".
  if (l.versao12 && categoria == "1") InformarChecagem(kMsgPreencherMudancaCategoria);
  if (l.versao12 && natureza == "1") InformarChecagem(kMsgPreencherMudancaNatureza);
  // Runs under every layout, unlike the reminders above, and needs both indicators at zero; one
  // announced change is enough to keep the rows.
  if (InteiroOuZeroTrib(l.ds, "INDCATEG") == 0 && InteiroOuZeroTrib(l.ds, "INDNATATIV") == 0 &&
      PegarTemRegistro("PROCTRABMUDCATEG", "CODIGOEMPRESA", CondicaoLitigioProcTrab(), ParametrosLitigioProcTrab(l.ds)))
    throw EnField("INDCATEG", kMsgExcluirMudancaCategoria);
}

// Category 111 alone is not enough; the repercussion must be 1 or 5, the same pair that
// LembrarBases deals with.
void LembrarIntermitente(const TnLinhaContratoChecagem& l) {
  const int repercussao = InteiroOuZeroTrib(l.ds, "INDREPERC");
  if (l.versao12 && InteiroOuZeroTrib(l.ds, "CODCATEG") == 111 && (repercussao == 1 || repercussao == 5))
    InformarChecagem(kMsgPreencherIntermitentes);
}

}  // namespace

void ChecarContratoProcTrab(const TnClientDataSet& ds) {
  const int empresa = InteiroOuZeroTrib(ds, "CODIGOEMPRESA");
  // The layout questions are answered once here, so all checks of one save work with the same
  // answers. The designated initialisers must keep the order in which the struct declares its
  // fields.
  const TnLinhaContratoChecagem l{
      .ds = ds,
      .empresa = empresa,
      .versao12 = ConferirVersaoLeiaute(empresa, kVersao12Checagem),
      .leiauteS12 = bookkeeping::TneSocialUtil::ValidarLeiaute0102ComSentencaLeiaute0101(
          empresa, TextoChecagem(ds, "NRPROCTRAB"), TextoChecagem(ds, "CPFTRAB"), InteiroOuZeroTrib(ds, "IDESEQTRAB")),
      .ativaS12 = EhLeiauteSimplificado01_02_00(PegarEmpresaAtiva())};
  // The sequence goes first because later lookups use it to tell this contract from the others of
  // the lawsuit.
  ChecarSequencia(l);
  ChecarRegimeETempoParcial(l);
  ChecarSucedido(l);
  ChecarDesligamento(l);
  ChecarTermino(l);
  ChecarResponsaveis(l);
  LembrarBases(l);
  ChecarPensao(l);
  ChecarCompetencias(l);
  LembrarAbono(l);
  ChecarUmContratoSemAdmissao(l);
  ChecarMudancas(l);
  LembrarIntermitente(l);
}

}  // namespace corvane
