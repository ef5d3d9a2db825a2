#pragma once
// The staff-platform exporter the employee registries drive (the contract,
// the person, the location and job histories, the leave), handed out by the
// payroll's factory (platform/payroll/rules/nExportacaoVex_U.h) once this
// library has started. Everything it does is off unless the host's switch
// TAVIREL_EXPORTACAO_VEX is on (GetUsarExportacaoVex).
//
// - DepoisConfigurar: the owner's kinds of record (the dictionary below);
//   on the contract and leave registries the button "Enviar Api Vex" (F8),
//   which sends the selected admission or leave at once and shows one
//   information message per row sent;
// - AfterScroll: the button is on for a contract without a termination
//   date, and for a leave of one, or of a terminated contract when the
//   leave's situation is of type '07';
// - AfterApplyUpdates: after an insert or a delete, or an edit that changed
//   a field the platform holds, every tracking row of the saved record's
//   rows (two contracts of one person: both) is made pending again; nothing
//   is sent. The change check reads the record's values as they stood
//   before the save applied them.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corvane/webservices/staff/nRuvTiposIntegracaoApiVex_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/payroll/rules/nExportacaoVex_U.h"

namespace fw {
class TnAction;
}

namespace corvane {

inline constexpr const char* kCaptionEnviarApiVex = "Enviar Api Vex";
inline constexpr const char* kHintEnviarApiVex = "Enviar o registro selecionado para Api vex";
inline constexpr int kImagemEnviarApiVex = 363;
inline constexpr const char* kMsgDataSetNaoCarregadoVex =
    "Não Foi Possível Carregar o DataSet: TnRuvExportacaoVex.GetDataSet";

// What the owner is doing (payroll::kOperacaoVex...).
enum class TnOperacao { oInserindo = 0, oAlterando = 1, oDeletando = 2 };

class TnRuvExportacaoVex : public payroll::IExportacaoVex, public IObserver {
 public:
  TnRuvExportacaoVex() = default;
  ~TnRuvExportacaoVex() override;
  TnRuvExportacaoVex(const TnRuvExportacaoVex&) = delete;
  TnRuvExportacaoVex& operator=(const TnRuvExportacaoVex&) = delete;

  // Installs this exporter behind the payroll's factory (empty: removes it).
  static void Registrar(bool registrar);

  payroll::IExportacaoVex& SetDataSet(fw::TnClientDataSet& dataSet) override;
  payroll::IExportacaoVex& SetOperacao(int operacao) override;
  payroll::IExportacaoVex& DepoisConfigurar(fw::TnDM& modulo) override;
  payroll::IExportacaoVex& AfterScroll() override;
  payroll::IExportacaoVex& AfterApplyUpdates() override;
  void Atualizar(const TNotificacao& notificacao) override;

  // The selection of the rows the saved record touches; kMsgDataSetNaoCarregadoVex
  // for another kind.
  fw::TnClientDataSet& GetDataSet(TnCadastrosVex cadastro);
  // The owner's kinds of record (empty before DepoisConfigurar).
  const std::vector<TnCadastrosVex>& Cadastros() const { return FArrayTabelasAtualizar; }

 private:
  void Enviar();
  void AntesAplicar();
  std::string Filtro(TnCadastrosVex cadastro, bool deletando) const;

  fw::TnClientDataSet* FClientDataSet = nullptr;
  fw::TnDM* FDMTabela = nullptr;
  TnTabelasAlteradasQueDevemAtualizarVex FTabela = TnTabelasAlteradasQueDevemAtualizarVexEnum::kInvalido;
  std::map<TnTabelasAlteradasQueDevemAtualizarVex, std::vector<TnCadastrosVex>> FListaTabelasAtualizar;
  std::vector<TnCadastrosVex> FArrayTabelasAtualizar;
  TnOperacao FOperacao = TnOperacao::oInserindo;
  fw::TnAction* FToolButtonAPIAVex = nullptr;
  bool FExecutouDepoisConfigurar = false;
  std::unique_ptr<fw::TnClientDataSet> FCursorAdmissao, FCursorAfastamento;
  // Taken before the save applied: whether the edit changed a field of the
  // kind, and (while deleting) the deleted record's condition.
  std::map<TnCadastrosVex, bool> alterou_;
  std::map<TnCadastrosVex, std::string> filtroExclusao_;
  std::optional<std::uint64_t> ligacaoAntesAplicar_;
};

}  // namespace corvane

namespace nRuvExportacaoVex_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvExportacaoVex_U
