#pragma once
// The variable-entry backup of a calculation period. Reads the backup a
// deleted period left (EVENTOVARIAVELSALVO) for the period module's row
// (CODIGOEMPRESA, COMPET, CODIGOTIPOCALC); answers, at the row's
// validation, what the person decided (take it back, drop it, or cancel
// the save), lists the backups below the fields while the row is typed,
// and after the save moves the backup into the new period's variable
// entries or drops it (ImportarDadosEventoVariavelSalvoparaEventoVariavel).
#include <memory>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

class TnRuvDMPeriodoCalculo;

inline constexpr const char* kPergImportarBackup =
    "Importar backup de eventos variáveis?\r\n\r\nSe clicar em \"Não\" o backup será descartado!";

// The backup list on the form, by name, and its captions.
inline constexpr const char* kListaBackup = "ListaBackup";
inline constexpr const char* kCaptionBackupTipoCalculo = "Tipo Cálculo";
inline constexpr const char* kCaptionBackupCompetencia = "Competência";
inline constexpr const char* kCaptionBackupDataPgto = "Data de Pagamento";

// What the save does with the variable-entry backup of the company,
// competence and type the validation found.
enum class TnDecisaoBackup { Nenhuma, Importar, Descartar };

// Owned by the period module; reads its row.
class TnBackupPeriodoCalculo {
 public:
  explicit TnBackupPeriodoCalculo(TnRuvDMPeriodoCalculo& dm);
  ~TnBackupPeriodoCalculo();
  TnBackupPeriodoCalculo(const TnBackupPeriodoCalculo&) = delete;
  TnBackupPeriodoCalculo& operator=(const TnBackupPeriodoCalculo&) = delete;

  // The validation's rule: a backup of the row's company, competence and
  // type is taken back ("Sim") or dropped ("Não"); "Cancelar" cancels the
  // save silently (EAbort).
  void Perguntar();
  // What the last validation decided, for the save after the apply.
  TnDecisaoBackup Decisao() const { return decisao_; }
  void LimparDecisao() { decisao_ = TnDecisaoBackup::Nenhuma; }
  // The backup the last validation read; null before.
  fw::TnClientDataSet* Cursor() { return backup_.get(); }

  // The backups of the row's company, type and competence that a save would
  // offer to take back; null before the first use.
  void AtualizarLista();
  fw::TnClientDataSet* Lista() { return lista_.get(); }
  bool PainelVisivel() const { return painelVisivel_; }
  void EsconderPainel() { painelVisivel_ = false; }
  // The read-only list below the fields (nExtrasFormulario_U.h).
  void DeclararLista();

  // After the save: the backup goes into the new period or is dropped, as
  // the validation's question decided. Never asked (an import, or no backup
  // when validated): the backup stays for a later save.
  void ImportarNoPeriodo(TnDecisaoBackup decisao, int empresa, int periodo, int tipo, fw::TnData compet);

 private:
  TnRuvDMPeriodoCalculo& dm_;
  std::unique_ptr<fw::TnClientDataSet> backup_, lista_;
  TnDecisaoBackup decisao_ = TnDecisaoBackup::Nenhuma;
  bool painelVisivel_ = false;
};

}  // namespace corvane
