#include "nRuvDMFuncHistAnuidade_U.h"

#include <cstdint>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kClasse = "TnRuvDMFuncHistAnuidade";

constexpr TnFatosClasse kFatosFuncHistAnuidade{
    .categoria = menu::kHistoricos,
    .caption = "Anuidades Diversas",
    .ordem = 25,
    .tabela = "FUNCHISTANUIDADE",
    .sql = "SELECT T.* FROM FUNCHISTANUIDADE T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIO, T.SEQ"};
constexpr TnFatosClasse kFatosConsultaFuncHistAnuidade = ConsultaDe(kFatosFuncHistAnuidade);

constexpr const char* kTextoFuncHistAnuidadeOutros =
    "SELECT DATAINICIO, DATAFIM, SITUACAO, CODIGOANUIDADE, CODIGOTEMPOSERVICO, ANUIDADE FROM FUNCHISTANUIDADE "
    "WHERE CODIGOEMPRESA = :pCODIGOEMPRESA AND CODIGOFUNCCONTR = :pCodigoFuncContr AND "
    "(DATAINICIO <> :pDATAINICIO OR SEQ <> :pSEQ) ORDER BY 1";

constexpr const char* kTipoPercentualHistAnuidade = "1";
constexpr const char* kSituacaoNaoPossui = "0";

std::string TextoDe(const TnField& f) { return f.EhNulo() ? std::string() : std::string(ApararEspacos(f.ComoString())); }

// An entry's columns, as the checks read them.
struct TnEntradaAnuidade {
  bool temAnuidade, temTempoServico;
  std::string anuidade;

  static TnEntradaAnuidade De(const TnClientDataSet& ds) {
    return {.temAnuidade = !ds.FieldByName("CODIGOANUIDADE").EhNulo(),
            .temTempoServico = !ds.FieldByName("CODIGOTEMPOSERVICO").EhNulo(),
            .anuidade = TextoDe(ds.FieldByName("ANUIDADE"))};
  }
  // A length-of-service table, or neither table and period kind "0".
  bool TempoServico() const { return temTempoServico || (!temAnuidade && anuidade == "0"); }
  // A seniority table, or neither table and a period kind above "0".
  bool Adicional() const {
    return temAnuidade || (!temTempoServico && InteiroDeTextoOuZero(anuidade) > 0);
  }
};
}  // namespace

// ---------------------------------------------------------------- configuration

void TnRuvDMFuncHistAnuidade::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "PERCGARANTIDO") || IguaisSemCaixa(campo->Nome(), "TIPOANUIDADE"))
    RotularValor();
}

// What PERCGARANTIDO holds follows the kind: a percentage, or a value.
void TnRuvDMFuncHistAnuidade::RotularValor() {
  TnClientDataSet& ds = nClientDataSet();
  TnField* valor = ds.FindField("PERCGARANTIDO");
  if (!valor) return;
  const bool linha = ds.Active() && (ds.EmEdicao() || !ds.IsEmpty());
  const bool percentual = linha && TextoDe(ds.FieldByName("TIPOANUIDADE")) == kTipoPercentualHistAnuidade;
  valor->DisplayLabel = percentual ? "Percentual" : "Valor R$";
}

void TnRuvDMFuncHistAnuidade::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (!campo) CarimbarAuditoriaHistorico(nClientDataSet());
}

void TnRuvDMFuncHistAnuidade::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  CarimbarAuditoriaHistorico(nClientDataSet());
}

void TnRuvDMFuncHistAnuidade::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "TIPOANUIDADE")) RotularValor();
}

void TnRuvDMFuncHistAnuidade::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  if (IguaisSemCaixa(campo.Nome(), "PERCGARANTIDO") && campo.EhNulo()) campo.DefinirValor(TnDecimal());
}

void TnRuvDMFuncHistAnuidade::DataModuleDestroy() {
  DestruirSQL(curHistorico_);
  TnDMClientDataSet::DataModuleDestroy();
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncHistAnuidade::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.FieldByName("CODIGOEMPRESA").EhNulo() || ds.FieldByName("CODIGOFUNCCONTR").EhNulo()) return;
  ChecarOutrosHistoricos();
}

// The row against the contract's other entries of its track, in start
// order; the row itself (its start and sequence) is not among them.
void TnRuvDMFuncHistAnuidade::ChecarOutrosHistoricos() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnData inicio = DataOuZero(ds.FieldByName("DATAINICIO"));
  const TnValor seq = ds.FieldByName("SEQ").Valor();
  AbrirOuAtualizar(curHistorico_, kSQLFuncHistAnuidadeOutros,
                   {{"pCODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()},
                    {"pCodigoFuncContr", ds.FieldByName("CODIGOFUNCCONTR").Valor()},
                    {"pDATAINICIO", inicio},
                    {"pSEQ", seq.EhNulo() ? TnValor(static_cast<std::int32_t>(-1)) : seq}});
  const bool tempoServico = TnEntradaAnuidade::De(ds).TempoServico();
  TnClientDataSet& outros = *curHistorico_;
  for (outros.First(); !outros.Eof(); outros.Next()) {
    const TnEntradaAnuidade outro = TnEntradaAnuidade::De(outros);
    if (tempoServico ? !outro.TempoServico() : !outro.Adicional()) continue;
    const TnData inicioOutro = DataOuZero(outros.FieldByName("DATAINICIO"));
    const TnData fimOutro = DataOuZero(outros.FieldByName("DATAFIM"));
    if (fimOutro.EhZero()) {
      if (inicioOutro <= inicio) throw std::runtime_error(kMsgHistoricoAnteriorSemDataFinal);
      if (nMessageDlg(kPerguntaHistoricoSemDataFinal, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) Abort();
    } else if (inicioOutro <= inicio && inicio <= fimOutro) {
      throw std::runtime_error(kMsgInicioDentroDoAnterior);
    }
    if (TextoDe(outros.FieldByName("SITUACAO")) == kSituacaoNaoPossui) throw std::runtime_error(kMsgHistoricoNaoPossui);
  }
}

}  // namespace corvane

namespace nRuvDMFuncHistAnuidade_U {
namespace {
void AoIniciar() { corvane::PublicarMetodosHistorico(corvane::kClasse, nullptr); }
void AoFinalizar() { corvane::RemoverMetodosHistorico(corvane::kClasse); }

const fw::TnUnidadeModulo kUnidade(
    {.sqls = {{corvane::kSQLFuncHistAnuidadeOutros, corvane::kTextoFuncHistAnuidadeOutros}},
     .aoIniciar = AoIniciar,
     .aoFinalizar = AoFinalizar},
    fw::Classe<corvane::TnRuvDMFuncHistAnuidade>(corvane::kFatosFuncHistAnuidade),
    fw::Classe<corvane::TnRuvDCFuncHistAnuidade>(corvane::kFatosConsultaFuncHistAnuidade));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncHistAnuidade_U
