#include "nCampoDataSet_U.h"

#include "nClientDataSet_U.h"
#include "nDadosDataSet_U.h"
#include "nFieldDefinicao_U.h"
#include "nTextoCampo_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

TnField::TnField(TnClientDataSet& dataset, int indice, TnCampoDef def)
    : dataset_(&dataset), indice_(indice), def_(std::move(def)) {}

TnValor TnField::Valor() const { return dataset_->ValorCampo(*this); }

TnValor TnField::OldValue() const {
  const TnClientDataSet& ds = *dataset_;
  const std::int64_t linha = ds.estado_ == TnDataSetState::dsInsert ? -1 : ds.LinhaAtual();
  if (linha < 0) return {};
  const auto& dados = *ds.dados_;
  if (auto it = dados.originais.find(static_cast<std::size_t>(linha)); it != dados.originais.end())
    return it->second[static_cast<std::size_t>(indice_)];
  if (dados.status[static_cast<std::size_t>(linha)] == TnUpdateStatus::usInserted) return {};
  return dados.armazem.Ler(static_cast<std::size_t>(linha), static_cast<std::size_t>(indice_));
}

std::string TnField::Text() const {
  const TnValor v = Valor();
  // As typed: a decimal comma, no thousands separator.
  std::string texto = v.EhNulo() ? v.ParaTexto()
                     : def_.tipo.tipo == TnTipoCampo::FMTBCD ? v.ComoDecimal().ParaTextoBR(def_.tipo.escala, false)
                     : EhMesAno() ? v.ComoData().ParaTextoMesAno()
                                  : v.ParaTexto();
  OnGetText(*this, texto, false);
  return texto;
}

bool TnField::EhMesAno() const {
  return def_.tipo.tipo == TnTipoCampo::Date && IguaisSemCaixa(DisplayFormat, kFormatoMesAno);
}

std::string TnField::DisplayText() const {
  std::string texto = fw::TextoExibido(*this, Valor());
  OnGetText(*this, texto, true);
  return texto;
}

std::string TextoExibido(const TnField& campo, const TnValor& v) {
  if (v.EhNulo()) return {};
  if (!campo.DisplayFormat.empty()) return FormatarExibicao(v, campo.DisplayFormat);
  if (!campo.EditMask.empty() && v.Tipo() == TnTipoCampo::String)
    return FormatarConteudoMascara(std::get<std::string>(v.Bruto()), campo.EditMask);
  return v.ParaTexto(campo.DataType() == TnTipoCampo::FMTBCD ? campo.Tipo().escala : -1);
}

void TnField::DefinirValor(const TnValor& valor) { dataset_->EscreverCampo(*this, valor); }

void TnField::DefinirTexto(std::string_view texto) {
  if (!OnSetText.Vazio()) {
    OnSetText(*this, texto);
    return;
  }
  DefinirTextoPadrao(texto);
}

void TnField::DefinirTextoPadrao(std::string_view texto) {
  if (texto.empty() && def_.tipo.tipo != TnTipoCampo::String && def_.tipo.tipo != TnTipoCampo::FixedChar &&
      def_.tipo.tipo != TnTipoCampo::Memo) {
    Clear();
    return;
  }
  TnValor valor;
  try {
    const std::optional<TnData> mes = EhMesAno() ? TnData::LerMesAno(texto) : std::nullopt;
    valor = mes ? TnValor(*mes) : ValorDigitado(texto, def_.tipo);
  } catch (const EConvertError& e) {
    throw EnField(Nome(), "Valor inválido para o campo " + Rotulo() + ": " + e.what());
  }
  // A typed key code is never negative unless its field declares the range it
  // keeps (RANGE reaches the field as its constraint, checked on post).
  const bool inteiro = def_.tipo.tipo == TnTipoCampo::SmallInt || def_.tipo.tipo == TnTipoCampo::Integer ||
                       def_.tipo.tipo == TnTipoCampo::LargeInt;
  if (inteiro && ProviderFlags.inKey && CustomConstraint.empty() && !valor.EhNulo() && valor.ComoInt64() < 0)
    throw EnField(Nome(), "Valor inválido para o campo " + Rotulo() + ": um código não pode ser negativo");
  DefinirValor(valor);
}

std::unique_ptr<TnField> NovoCampo(TnClientDataSet& ds, int indice, TnCampoDef def) {
  switch (def.tipo.tipo) {
    case TnTipoCampo::SmallInt: return std::make_unique<TnSmallIntField>(ds, indice, std::move(def));
    case TnTipoCampo::Integer: return std::make_unique<TnIntegerField>(ds, indice, std::move(def));
    case TnTipoCampo::LargeInt: return std::make_unique<TnLargeIntField>(ds, indice, std::move(def));
    case TnTipoCampo::String: return std::make_unique<TnStringField>(ds, indice, std::move(def));
    case TnTipoCampo::FixedChar: return std::make_unique<TnFixedCharField>(ds, indice, std::move(def));
    case TnTipoCampo::Memo: return std::make_unique<TnMemoField>(ds, indice, std::move(def));
    case TnTipoCampo::Blob: return std::make_unique<TnBlobField>(ds, indice, std::move(def));
    case TnTipoCampo::Graphic: return std::make_unique<TnGraphicField>(ds, indice, std::move(def));
    case TnTipoCampo::Date: return std::make_unique<TnDateField>(ds, indice, std::move(def));
    case TnTipoCampo::TimeStamp: return std::make_unique<TnSQLTimeStampField>(ds, indice, std::move(def));
    case TnTipoCampo::Float: return std::make_unique<TnFloatField>(ds, indice, std::move(def));
    case TnTipoCampo::FMTBCD: return std::make_unique<TnFMTBCDField>(ds, indice, std::move(def));
    case TnTipoCampo::Boolean: return std::make_unique<TnBooleanField>(ds, indice, std::move(def));
    case TnTipoCampo::Nulo: break;
  }
  return std::make_unique<TnField>(ds, indice, std::move(def));
}

}  // namespace fw
