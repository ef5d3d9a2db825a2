#pragma once
// Salary tables: under a salary structure, a tree of codes written with the
// structure's mask, titles (synthetic entries) grouping analytic entries;
// only analytic entries have a salary type and periods (the detail
// TnRuvDMTabelaSalPer). The classification component keeps the tree sound.
#include <functional>
#include <memory>
#include <string>

#include "nClassification_U.h"
#include "nDMClientDataSet_U.h"
#include "nModosHost_U.h"
#include "nRegistroClasse_U.h"

namespace fw {

inline constexpr const char* kCaptionTabelaSalarial = "Tabela Salarial";

class TnRuvDMTabelaSalarial : public TnDMClientDataSet {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);

  std::string TabelaPrincipal() const override { return "TABELASALARIAL"; }
  std::string ChavePrimaria() const override { return "CODIGOESTRUTSAL;CODIGOTABSAL"; }
  std::string TextoSQL() const override;
  void DataModuleCreate() override;
  void AntesConfigurar() override;
  void DataModuleDestroy() override;
  void ConfigurarCampo(TnField* campo) override;
  void ValidarDado() override;

  TnClassification& Classificacao() { return classificacao_; }
  // Whether the periods page shows (analytic entries only).
  bool PeriodosVisiveis() const { return periodosVisiveis_; }

  // The salary-code edit control's key-up (desktop): the handler kept from
  // before runs first, then a classification key rebuilds the control's
  // text against the structure's mask. Returns the new text; the caret goes
  // after its last character.
  std::string ClassifContaDoKeyUp(int tecla, const std::string& texto);
  std::function<void(int tecla, const std::string& texto)> FClassifOnKeyUp;

 private:
  void nClientDataSetAfterOpen();
  void nClientDataSetAfterClose();
  void nClientDataSetAfterInsert();
  void nClientDataSetBeforeInsert();
  void nClientDataSetBeforePost();
  void nClientDataSetAfterPost();
  void nClientDataSetBeforeDelete();
  void nClientDataSetAfterDelete();
  void nClientDataSetTipoContaChange();
  void nClientDataSetCODIGOTABSALSetText(TnField& campo, std::string_view texto);
  void nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind);
  void nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind);

  void ConfigurarClassificacao();
  void AplicarTipoConta();
  void AtualizarClassificacao();
  void ChecarClassificacao();
  void ChecarTabelaEmUso() const;
  std::string MascaraAtual() const;
  TnValores ChaveEstrangeira() const;
  int TipoClassificacao() const;  // TIPOCONTA - 1

  TnClassification classificacao_;
  bool periodosVisiveis_ = false;
  bool postandoInsercao_ = false;
  TnValores chaveExcluida_;  // structure and code of the row being deleted
};

// The lookup twin: the tree read only, with the grid index "Tabela Salarial".
class TnRuvDCTabelaSalarial : public TnDMClientDataSet {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);

  std::string TabelaPrincipal() const override { return "TABELASALARIAL"; }
  std::string ChavePrimaria() const override { return "CODIGOESTRUTSAL;CODIGOTABSAL"; }
  std::string TextoSQL() const override;
  int PegarTipoObjeto() const override { return TnMetaClasse::kTipoObjetoConsulta; }
  void DataModuleCreate() override;
};

}  // namespace fw

namespace nRuvDMTabelaSalarial_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTabelaSalarial_U
