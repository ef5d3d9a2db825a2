#pragma once
// The termination movements as the companion portal enters them
// (RESCISAOMOVIM, without the beneficiary): one text, "Referência/Valor",
// stored as the reference or as the amount as the pay item takes it (the
// rule of the termination movements: an item that opens the reference
// keeps the text as its mask reads it, any other item takes it as an
// amount). No apportionment or complementary rules; an entry of a pay item
// the termination already has is refused ("Lançamento igual a um
// lançamento já gravado!", then the save stops silently).
#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

inline constexpr const char* kCaptionRescisaoMovimKIV = "Movimento Rescisão KIV";
inline constexpr const char* kCampoReferValor = "ReferValor";
inline constexpr const char* kLegendaReferValor = "Referência/Valor";
inline constexpr const char* kMsgLancamentoIgualKIV = "Lançamento igual a um lançamento já gravado!";
inline constexpr const char* kMsgReferValorObrigatorio = "Informe a Referência/Valor.";
inline constexpr const char* kMsgReferValorInvalido = "Referência/Valor inválido: ";

// The portal's text read as an amount, the comma as the decimal separator:
// a text with "," (or without ".") as it is; with "." and no ",", its last
// "." is the decimal comma; every other "." is dropped; rounded to two
// decimals ("1.234.56" and "1.234,56" are 1234,56, "12.5" is 12,50,
// "1234,567" is 1234,57). Nullopt for a text that is no number.
std::optional<fw::TnDecimal> LerValorKIV(std::string_view texto);

// The portal's "Referência/Valor" text stored on the module's row as the
// reference (an hours item's in minutes, as the item's mask reads hours,
// payroll::LerMinutosPelaMascara; VALOREVENTO 0) or as the amount (LerValorKIV; REFEREVENTO 0). Answers the
// amount as the text shows it ("1234,56"), or the text itself for a
// reference. EnField on campoTexto for a text that is no number.
std::string GravarReferValorKIV(fw::TnDMClientDataSet& dm, const std::string& campoTexto, const std::string& texto,
                                bool comoReferencia);

class TnRuvDMRescisaoMovimKIV : public fw::TnDMClientDataSetRescisao {
 public:
  std::string ChavePrimaria() const override;
  std::string PegarVerificaSelecao() const override;
  int PegarTipoObjeto() const override { return 1; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;

  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void nClientDataSetBeforePost() override;

 private:
  void DistribuirReferValor();
  bool LancamentoJaGravado() const;
};

}  // namespace corvane

namespace nRuvDMRescisaoMovimKIV_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRescisaoMovimKIV_U
