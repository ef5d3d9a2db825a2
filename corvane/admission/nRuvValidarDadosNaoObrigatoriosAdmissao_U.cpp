/*
 * Runs the optional admission row through one fixed sequence, with the category in CATEGESOCIAL
 * deciding most of what happens. Fields that belong to another category are emptied first, and the
 * checks that read those same fields come afterwards, so leftovers of an earlier choice cannot
 * cause a refusal. The shared state is the row behind Dados(), together with the form and the tax
 * controls set from outside before Validar is called. The first refusal ends the sequence, so the
 * order of the calls also decides which message the person sees.
 */
#include "nRuvValidarDadosNaoObrigatoriosAdmissao_U.h"

#include "corvane/registries/employee/nRegrasCamposCadastro_U.h"
#include "corvane/registries/employee/nRuvDMFuncPessoa_U.h"
#include "platform/bookkeeping/nESocialValidarCampo_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nControleImposto_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr int kCategoriaAprendizAdm = 103;
constexpr int kCategoriaDirigente = 401;
constexpr int kCategoriaCedido = 410;
constexpr int kCategoriaIntermitenteAdm = 111;
constexpr int kCategoriaEstagiario = 901;

// Built on the first call and then kept, so the text is parsed once. The result of LerBR is
// dereferenced directly, so the literal must stay a readable date.
const TnData& InicioCedente1890() {
  static const TnData data = *TnData::LerBR("01/01/1890");
  return data;
}

// The text without ".", "-" and "/".
std::string SemPontuacaoInscricao(const std::string& texto) {
  std::string limpo;
  // Drops these three signs and nothing else: "11.222.333/0001-81" becomes "11222333000181", while
  // a letter or inner space stays and reaches the digit check.
  for (char c : texto)
    if (c != '.' && c != '-' && c != '/') limpo += c;
  return limpo;
}

}  // namespace

void TnRuvValidarDadosNaoObrigatoriosAdmissao::Validar() {
  ValidarDadoFuncPessoaDadosIniciais(Dados());
  ChecarIntegrado();
  ChecarInscricaoINSS();
  // Must come before CampoModalidadeContratacao, which then finds INDAPREND empty for a category
  // other than 103.
  LimparAprendiz();
  TneSocialUtilValidarCampo::CampoNomeSocial(Dados().FieldByName("NOMESOCIAL"));
  TneSocialUtilValidarCampo::CampoModalidadeContratacao(InteiroDoCampo(Dados().FieldByName("CODIGOEMPRESA")),
                                                        Dados().FieldByName("INDAPREND"));
  // Empties DTADMCED and CATEGORIGCEDIDO unless the category is 410, so ChecarAdmissaoCedente and
  // ChecarCategoriaOrigemCedido below have something to refuse only on a 410 row.
  LimparCedidoDirigente();
  LimparEstagio();
  ChecarInscricoesOrigem();
  ChecarAdmissaoCedente();
  ChecarConvocacao();
  ChecarImpostos();
  ChecarCategoriaOrigemCedido();
}

int TnRuvValidarDadosNaoObrigatoriosAdmissao::Categoria() const {
  return InteiroDoCampo(Dados().FieldByName("CATEGESOCIAL"));
}

// The const covers the checker, not the row: the fields do change. A field already null is left
// untouched.
void TnRuvValidarDadosNaoObrigatoriosAdmissao::Limpar(std::initializer_list<const char*> campos) const {
  for (const char* campo : campos) {
    TnField& f = Dados().FieldByName(campo);
    if (!f.EhNulo()) f.Clear();
  }
}

void TnRuvValidarDadosNaoObrigatoriosAdmissao::ChecarInscricaoINSS() const {
  const std::string inscricao = RemoveEditFormat(TextoAparadoDoCampo(Dados().FieldByName("NUMEROINSCRINSS")));
  // The number is optional, so empty text passes; the edit format is removed before the check
  // digit is tested.
  if (!inscricao.empty() && !ValidaPIS(inscricao)) throw EnField("NUMEROINSCRINSS", kMsgInscricaoINSSInvalida);
}

void TnRuvValidarDadosNaoObrigatoriosAdmissao::LimparAprendiz() const {
  if (Categoria() != kCategoriaAprendizAdm) Limpar({"INDAPREND", "CNPJENTQUAL", "EMPCONTRATAPRENDIZ", "CNPJPRAT"});
}

void TnRuvValidarDadosNaoObrigatoriosAdmissao::LimparCedidoDirigente() const {
  // The two lists are independent: 410 keeps the first and loses the second, 401 the reverse, and
  // 101 loses both.
  if (Categoria() != kCategoriaCedido) Limpar({"CATEGORIGCEDIDO", "CNPJCEDNT", "MATRICCED", "DTADMCED", "INFONUS"});
  if (Categoria() != kCategoriaDirigente) Limpar({"CATEGORIG", "CNPJORIGEM", "DATAADMORIG", "MATRICORIG"});
}

void TnRuvValidarDadosNaoObrigatoriosAdmissao::LimparEstagio() const {
  const int categoria = Categoria();
  // Needs both the "1" mark and a category from 901 to 903. A marked 902 row therefore keeps
  // AREAATUACAO, yet still loses NATUREZAESTAGIO below, which stays for 901 alone.
  const bool bolsista = TextoAparadoDoCampo(Dados().FieldByName("BOLSISTA")) == "1" && categoria >= 901 &&
                        categoria <= 903;
  if (!bolsista) Limpar({"AREAATUACAO", "INSTITUICAOENSINO", "AGENTEINTEGRACAO", "CODIGOSUPERVISORESTAGIO"});
  if (categoria != kCategoriaEstagiario) Limpar({"NATUREZAESTAGIO", "NIVELESTAGIO"});
}

void TnRuvValidarDadosNaoObrigatoriosAdmissao::ChecarInscricoesOrigem() const {
  const TnClientDataSet& ds = Dados();
  if (Categoria() == kCategoriaDirigente) {
    const std::string origem = SemPontuacaoInscricao(TextoAparadoDoCampo(ds.FieldByName("CNPJORIGEM")));
    const int tipo = InteiroDoCampo(ds.FieldByName("TPINSCR"));
    // TPINSCR chooses the rule for the same field: 1 tests it as a CPF, 2 as a CNPJ.
    if (tipo == 1 && !ValidarInscrFederal(tifCPF, origem)) throw EnField("CNPJORIGEM", kMsgCPFDirigenteInvalido);
    if (tipo == 2 && !ValidarInscrFederal(tifCNPJ, origem)) throw EnField("CNPJORIGEM", kMsgCNPJDirigenteInvalido);
  } else if (Categoria() == kCategoriaCedido) {
    if (!ValidarCNPJ(RemoveEditFormat(TextoAparadoDoCampo(ds.FieldByName("CNPJCEDNT")))))
      throw EnField("CNPJCEDNT", kMsgCNPJInvalido);
  }
}

void TnRuvValidarDadosNaoObrigatoriosAdmissao::ChecarAdmissaoCedente() const {
  const TnField& data = Dados().FieldByName("DTADMCED");
  // The limit day itself is accepted: 01/01/1890 passes and 31/12/1889 is refused.
  if (!data.EhNulo() && data.ComoData() < InicioCedente1890()) throw EnField("DTADMCED", kMsgAdmissaoCedenteAntes1890);
}

// The payment date is compared only with a convocation chosen: without one
// there is no initial date (the form asks for the convocation first).
void TnRuvValidarDadosNaoObrigatoriosAdmissao::ChecarConvocacao() const {
  if (Categoria() != kCategoriaIntermitenteAdm) return;
  const TnClientDataSet& ds = Dados();
  const TnField& convocacao = ds.FieldByName("DATACONVOCACAO");
  if (!convocacao.EhNulo() && TnDataHora(convocacao.ComoData()) < PegarDataAdmissaoPreliminar())
    throw EnField("DATACONVOCACAO", kMsgConvocacaoAntesAdmissao);
  // A null start date switches off both comparisons that use it below, the payment one and the
  // last one.
  const TnValor inicio = PegarValorCampo(
      "CONVOCACAOINTERMITENTE", "DATAINICIAL", "CODIGOEMPRESA = :E AND CODIGOCONVOCACAO = :C",
      {{"E", InteiroDoCampo(ds.FieldByName("CODIGOEMPRESA"))}, {"C", InteiroDoCampo(ds.FieldByName("CODIGOCONVOCACAO"))}});
  const TnField& pagamento = ds.FieldByName("DATAPAGAMENTO");
  // The question stands last in the condition, so it is asked only for a payment date that really
  // is earlier. The answer is a button index: 0 is "Sim" and goes on, and the default, 1, is
  // "Não".
  if (!pagamento.EhNulo() && !inicio.EhNulo() && pagamento.ComoData() < inicio.ComoData() &&
      nMessageDlg(kPerguntaPagamentoAntesInicio, TnTipoDialogo::Confirmacao, {"Sim", "Não"}, 1) != 0)
    throw EnField("DATAPAGAMENTO", kMsgPagamentoAntesInicio);
  const int situacao = InteiroDoCampo(ds.FieldByName("SITUACAO"));
  // Situations 0 and 2 need a date, 1 does not. The null test keeps an empty SITUACAO from
  // counting as 0, and a disabled date field is not demanded. FFormAdmissao must be set by now.
  if (FFormAdmissao->EstadoCampo("DATASITUACAO").enabled && !ds.FieldByName("SITUACAO").EhNulo() &&
      (situacao == 0 || situacao == 2) && ds.FieldByName("DATASITUACAO").EhNulo())
    throw EnField("DATASITUACAO", kMsgDataSituacaoVazia);
  // The start date is the upper limit and is itself accepted: with a start of 10/04/2026, that day
  // passes and 15/04/2026 is refused.
  if (!inicio.EhNulo() && !convocacao.EhNulo() && convocacao.ComoData() > inicio.ComoData())
    throw EnField("DATACONVOCACAO", kMsgConvocacaoDepoisInicio + inicio.ComoData().ParaTextoBR());
}

void TnRuvValidarDadosNaoObrigatoriosAdmissao::ChecarImpostos() const {
  const TnClientDataSet& ds = Dados();
  // Without a control, or without a code in the row, there is nothing to test; the group is asked
  // about only after both conditions hold.
  if (FControleImposto && !ds.FieldByName("CODIGOIMPOSTO").EhNulo() && !FControleImposto->ValidarImpostoGrupo())
    throw EnField("CODIGOIMPOSTO", payroll::kMsgImpostoIncorreto);
  if (FControleImposto13 && !ds.FieldByName("CODIGOIMPOSTO13").EhNulo() && !FControleImposto13->ValidarImpostoGrupo())
    throw EnField("CODIGOIMPOSTO13", payroll::kMsgImpostoIncorreto);
}

// The information, then a silent stop in every mode.
void TnRuvValidarDadosNaoObrigatoriosAdmissao::ChecarCategoriaOrigemCedido() const {
  if (InteiroDoCampo(Dados().FieldByName("CATEGORIGCEDIDO")) != kCategoriaCedido) return;
  nMessageDlg(kMsgCategoriaOrigemCedido410, TnTipoDialogo::Informacao, {"OK"});
  Abort();
}

}  // namespace corvane
