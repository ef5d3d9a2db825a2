#pragma once
// Salary tables: under a salary structure, a tree of codes written with the
// structure's mask, titles (synthetic entries) grouping analytic entries;
// only analytic entries have a salary type and periods (the detail
// TnRuvDMTabelaSalPer). The classification component keeps the tree sound.
#include <memory>
#include <string>

#include "platform/framework/modules/nClassification_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionTabelaSalarial = "Tabela Salarial";

// Its value lists and the structure's lookup are the TABELASALARIAL entries
// of schema/salarial_campos.tbl.
class TnRuvDMTabelaSalarial : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetAfterOpen() override;
  void nClientDataSetAfterClose() override;
  void nClientDataSetAfterRefresh() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetBeforeInsert() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetAfterCancel() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetAfterDelete() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  fw::TnClassification& Classificacao() { return classificacao_; }
  // Whether the periods page shows (analytic entries only).
  bool PeriodosVisiveis() const { return periodosVisiveis_; }
  bool DetalheVisivel(const fw::TnInfoDetalhe& info) const override;

 private:
  void ConfigurarClassificacao();
  void LigarClassificacao();
  void DesligarClassificacao();
  void AplicarTipoConta();
  void AtualizarClassificacao();
  void ChecarClassificacao();
  void ChecarTabelaEmUso() const;
  void FormatarCodigoDigitado(fw::TnField& campo, std::string_view texto);
  std::string MascaraAtual() const;
  fw::TnValores ChaveEstrangeira() const;
  int TipoClassificacao() const;  // TIPOCONTA - 1

  fw::TnClassification classificacao_;
  bool periodosVisiveis_ = false;
  bool postandoInsercao_ = false;
  fw::TnValores chaveExcluida_;  // structure and code of the row being deleted
};

// The lookup twin: the tree read only, with the grid index "Tabela Salarial".
class TnRuvDCTabelaSalarial : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMTabelaSalarial_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTabelaSalarial_U
