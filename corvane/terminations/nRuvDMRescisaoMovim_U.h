#pragma once
// The pay items typed for a termination before it is calculated
// (RESCISAOMOVIM): an amount or a reference per pay item, optionally
// apportioned to another company, a cost centre or a teacher's class type,
// and in a complementary termination whether the item is included or
// changed, or zeroed. The termination screen opens it as its detail on
// "CodigoEmpresa;CodigoFuncContr;Complementar" and hands it the termination
// date; the collective termination prepares an instance of its own; it also
// opens alone (the command line), reading the date from the termination.
//
// Typing: the pay item decides which of reference and amount is open
// (DecidirCamposEntrada: procedures 0, 3, 16, 20, 23, 24, 93, 97, 98 both,
// entered by hours or entry kind 4 with procedure 1, 4 or 36 the reference,
// else the amount) and whether the beneficiary is asked; a new entry of a
// normal-hours item takes the worker's apportionment ("FuncRateio04") or
// other-company location in the period ("FuncOutraEmp04"); leaving the
// other company proposes its default cost centre. An hours item's reference
// is kept in minutes, as the engine reads it, and shown as time: typed as
// the clerk counts hours (8:30) or as the company does (8,30; 8,50 where
// hours are centesimal), read through the item's mask
// (payroll::LerMinutosPelaMascara).
//
// Saving checks, in this order (the first failure ends the save):
//   an apportioned entry of procedure 3, 16, 20, 93, 97 or 98 needs an
//   amount; a judicial-pension item its beneficiary; a worker-credit loan
//   item the worker's loan; then, outside an import: other company and cost
//   centre both or neither (with both switches); a new entry not already
//   stored for the termination and item (an empty cost centre, other
//   company, class type or beneficiary matches any); an other company with
//   the worker's apportionment or location at the termination date (when
//   the company does not take normal hours as apportionment criterion); the
//   class type among the worker's teacher contracts; overtime within its
//   limit (silently cancelled otherwise); the item active in the company;
//   the complementary rules; the item's insertion limit, IRRF incidence (as
//   a detail) and eSocial rubric at the termination date; profit sharing.
//   Last, for every entry: the other company's default cost centre, and the
//   complementary-pension rules at the termination date.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "corvane/payitems/nRegrasGradeLancamento_U.h"
#include "corvane/payitems/nRuvOEventosFixoVariavel_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/payroll/rules/nReferenciaHoras_U.h"

namespace corvane {

inline constexpr const char* kCaptionRescisaoMovim = "Movimento Rescisão";
inline constexpr const char* kChaveRescisaoMovim = "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;CODIGOEVENTO;SEQ";
inline constexpr const char* kSelecaoRescisaoMovim = "CodigoEmpresa;DataResc_MAIORIGUAL;DataDem_MAIORIGUAL";
// The portal's simulation instance (instance name), which takes its pay
// items as they come.
inline constexpr const char* kNomeSimulacaoKivRescisaoMovim = "nRuvDMRescisaoMovimSimulKIV";

inline constexpr const char* kMsgRescisaoMovimDuplicado = "Já existe registro com essa chave!";
inline constexpr const char* kMsgRateioOutraEmpresaRescisao =
    "Não é possível lançar Rateio em Outra Empresa. Verifique!\r\n- Funcionário não possui locação para a data de "
    "demissão.\r\n- Funcionario não possui percentual de rateio cadastrado.\r\n- Está configurado como Horas "
    "Normais Critério de Rateio = Não";
inline constexpr const char* kRotuloDataRescisao = "Data Rescisão";
// The complementary-pension rules' mode of the termination movements.
inline constexpr int kModoPrevMovimentoRescisao = 2;

// The named statement of the duplicate check.
inline constexpr const char* kSQLRescisaoMovimDuplicado = "RescisaoMovimDuplicado";

// Which of reference and amount the pay item takes (an item without a row,
// procedure or entry kind: nullopt, nothing to decide).
std::optional<TnCamposEntrada> CamposReferValorRescisao(std::optional<int> codigoEvento);

class TnRuvDMRescisaoMovim : public fw::TnDMClientDataSetRescisao, public payroll::TnTextosReferenciaHoras {
 public:
  std::string ChavePrimaria() const override { return kChaveRescisaoMovim; }
  std::string PegarVerificaSelecao() const override { return kSelecaoRescisaoMovim; }
  int PegarTipoObjeto() const override { return 1; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;

  void nClientDataSetBeforeInsert() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterCancel() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override;
  void nClientDataSetDefIntEnter(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;

  // The termination date, set by the module that opens the detail; zero:
  // read from the row's termination.
  fw::TnData FDataRescisao;
  // The collective termination's instance re-applies the pay-item rules at
  // every field configuration.
  bool FControlarCampos = false;
  // A save stored changes (set by the apply; the screen that opened the
  // module clears it).
  bool FAlterado = false;

  // After each save, while the module is the detail of `mestre`: the
  // screen that opened it takes the change in.
  void AoGravarComoDetalhe(fw::TnDMClientDataSet* mestre, std::function<void()> aoGravar);
  void Gravar() override;
  void nClientDataSetBeforeApplyUpdates() override;
  void nClientDataSetAfterApplyUpdates() override;

 private:
  int Inteiro(std::string_view campo) const { return regras_.Inteiro(campo); }
  // FDataRescisao, or DATARESC of the row's termination.
  fw::TnData DataRescisaoDaLinha() const;
  void ControlarCamposReferValor();
  bool EhSimulacaoKiv() const;
  void ConfigurarExpressoesMovimCloud();
  void HabilitarCodigoBenef();

  void ValidarEmprestimoCredito();
  void ValidarCentroCustoEOutraEmpresa();
  bool ExisteRegistroDuplicado();
  void ValidarRateioOutraEmpresa();
  void ValidarHoraExtra();
  void ValidarComplementar();
  void ValidarDiferencaFolhaOriginal();
  void ValidarRubricaESocial();
  void ValidarPrevidencia();

  TnRegrasGradeLancamento regras_{*this};
  std::unique_ptr<fw::TnClientDataSet> cDuplicado_;
  fw::TnDMClientDataSet* mestreAviso_ = nullptr;
  std::function<void()> aoGravar_;
  bool aplicando_ = false;  // the apply under way holds changes
  fw::TnData dataIniCalc_, dataFinCalc_;
};

}  // namespace corvane

namespace nRuvDMRescisaoMovim_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRescisaoMovim_U
