#include "nRuvDMRendRecebAcum_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMRendRecebAcumDet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kSQLRendRecebAcum =
    "SELECT R.* FROM RENDRECEBACUM R ORDER BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.ANOBASE, R.SEQ";
constexpr TnFatosClasse kFatosRendRecebAcum{.categoria = menu::kDirfAnosAnteriores,
                                            .caption = "Rendimentos Recebido Acumuladamente (RRA)",
                                            .tabela = "RENDRECEBACUM",
                                            .sql = kSQLRendRecebAcum};
constexpr TnFatosClasse kFatosConsultaRendRecebAcum =
    ConsultaDe(kFatosRendRecebAcum, {.categoria = menu::kConsultaFuncionarios,
                                     .caption = "Rendimentos Recebido Acumuladamente (RRA)",
                                     .direito = TnDireitoClasse::NaoControlado});
constexpr const char* kChaveEntrada = "CODIGOEMPRESA;CODIGOFUNCCONTR;ANOBASE;SEQ";
}  // namespace

void TnRuvDMRendRecebAcum::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({"TnRuvDMRendRecebAcumDet", kChaveEntrada, kChaveEntrada, "RendRecebAcumDet", "Detalhes"});
  AddInfoDetalhe({"TnRuvDMRendRecebAcumDepend", kChaveEntrada, kChaveEntrada, "RendRecebAcumDepend", "Detalhes"});
}

// ---------------------------------------------------------------- the lawyer's number

int TnRuvDMRendRecebAcum::TipoInscricao() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty() && !ds.EmEdicao()) return 0;
  const TnField& tipo = ds.FieldByName("TIPOINSCRADV");
  return tipo.EhNulo() ? 0 : tipo.ComoInteger();
}

void TnRuvDMRendRecebAcum::ConfigurarCampo(TnField* campo) {
  // The whole configuration starts afresh: the mask is set again.
  if (!campo) tipoMascara_ = 0;
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "TIPOINSCRADV")) AjustarMascaraInscricao();
}

void TnRuvDMRendRecebAcum::AjustarMascaraInscricao() {
  const int tipo = TipoInscricao();
  if (tipo == tipoMascara_) return;
  tipoMascara_ = tipo;
  const char* mascara = tipo == kTipoInscrAdvCPF ? kMascaraCPF : tipo == kTipoInscrAdvCNPJ ? kMascaraCNPJ : "";
  GetDefinicao("INSCRFEDERALADV").SetEditMask(mascara);
  nClientDataSet().FieldByName("INSCRFEDERALADV").EditMask = mascara;
}

void TnRuvDMRendRecebAcum::ReformatarInscricao() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  TnField& numero = ds.FieldByName("INSCRFEDERALADV");
  if (numero.EhNulo()) return;
  const std::string formatado =
      FormatarInscrFederal(TipoInscricao() == kTipoInscrAdvCPF ? tifCPF : tifCNPJ, RemoveEditFormat(numero.ComoString()));
  if (formatado != numero.ComoString()) numero.DefinirValor(formatado);
}

void TnRuvDMRendRecebAcum::ChecarInscricao() {
  const TnField& numero = nClientDataSet().FieldByName("INSCRFEDERALADV");
  const std::string texto = numero.EhNulo() ? std::string() : RemoveEditFormat(numero.ComoString());
  if (TipoInscricao() == kTipoInscrAdvCPF) {
    if (!ValidarCPF(texto)) throw EnField("INSCRFEDERALADV", kMsgCPFInvalido);
  } else if (!ValidarCNPJ(texto)) {
    throw EnField("INSCRFEDERALADV", kMsgCNPJInvalido);
  }
}

// ---------------------------------------------------------------- events

void TnRuvDMRendRecebAcum::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "TIPOINSCRADV")) {
    AjustarMascaraInscricao();
    ReformatarInscricao();
  } else if (IguaisSemCaixa(campo.Nome(), "INSCRFEDERALADV")) {
    ReformatarInscricao();
  } else if (IguaisSemCaixa(campo.Nome(), "TEMMOLESTIA")) {
    AvisarDetalhes();
  }
}

void TnRuvDMRendRecebAcum::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  AvisarDetalhes();
}

// The monthly amounts show the exempt column only for a seriously ill beneficiary.
void TnRuvDMRendRecebAcum::AvisarDetalhes() {
  for (TnDMClientDataSet* d : Detalhes())
    if (auto* meses = dynamic_cast<TnRuvDMRendRecebAcumDet*>(d)) meses->AjustarColunaIsenta();
}

void TnRuvDMRendRecebAcum::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarInscricao();
}

}  // namespace corvane

namespace nRuvDMRendRecebAcum_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMRendRecebAcum>(corvane::kFatosRendRecebAcum),
                                   fw::Classe<corvane::TnRuvDCRendRecebAcum>(corvane::kFatosConsultaRendRecebAcum));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRendRecebAcum_U
