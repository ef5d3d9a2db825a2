#pragma once
// The pay items typed (or imported) for one vacation receipt
// (FERIASMOVIM), beside the items its calculation writes: a reference or a
// value per pay item, optionally per teacher class type and per alimony
// beneficiary. The receipt opens it as its detail on
// "CodigoEmpresa;CodigoFuncContr;DataInicial;DataInicialFerias;SeqReciboFerias";
// it also opens alone, without the receipt's checks that need its dates.
//
// Typing: the pay item decides which of the reference and the value is open
// (TnRuvOEventosFixoVariavel) and whether the beneficiary is asked
// (TnRuvUtilEventoCodBenef); the class type shows only where the company
// calculates teachers by class type (gUtilCalcProf "1"). The reference of
// an item that counts hours, kept in minutes as the calculation reads it,
// reads and is typed as time (payroll::TnTextosReferenciaHoras).
//
// Saving checks, in this order (the first failure ends the save):
//   the base checks; company, pay item, contract, the two dates and the
//   origin filled; a new entry of the same receipt and pay item already
//   stored (unless class type or beneficiary tell them apart); the class
//   type among the worker's teacher contracts; the pay item active in the
//   company; its insertion limit; with the receipt: the pay item's eSocial
//   rubric and IRRF incidence in force on the vacation's last day; the
//   one-third and parcelling rule (TnRuvUtilFeriasMovim); the alimony
//   beneficiary; in the cloud, the inactive amount stored as 0; a teacher's
//   class type; the complementary-pension rules at the receipt's payment
//   date; and never an item of the worker-credit loans ("97.05.03").
// Every post stamps the origin 2 (typed).
#include <memory>
#include <string>

#include "corvane/payitems/nRegrasGradeLancamento_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/payroll/rules/nReferenciaHoras_U.h"
#include "corvane/frame/nMensagensComuns_U.h"

namespace corvane {

inline constexpr const char* kCaptionFeriasMovim = "Movimento de Férias";
inline constexpr const char* kVerificaSelecaoFeriasMovim = "CodigoEmpresa;DataInicialFerias_MAIORIGUAL;DataDem_MAIORIGUAL";
inline constexpr const char* kChaveFeriasMovim =
    "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;SEQRECIBOFERIAS;CODIGOEVENTO;SEQ";
inline constexpr const char* kLigacaoFeriasMovim =
    "CodigoEmpresa;CodigoFuncContr;DataInicial;DataInicialFerias;SeqReciboFerias";

inline constexpr const char* kMsgFeriasMovimEventoInvalido = "Código do Evento Inválido!";
inline constexpr const char* kMsgFeriasMovimContratoInvalido = "Código de Contrato Inválido!";
inline constexpr const char* kMsgFeriasMovimDataInicialVazia = "Data Inicial não pode ser vazia!";
inline constexpr const char* kMsgFeriasMovimDataInicialFeriasVazia = "Data Inicial das Férias não pode ser vazia!";
inline constexpr const char* kMsgFeriasMovimOrigemInvalida = "Origem do Dado Inválida!";
inline constexpr const char* kMsgFeriasMovimDuplicado = "Já existe registro com essa chave!";
inline constexpr const char* kMsgFeriasMovimNaoPermitido = "Alteração/Insersão não Permitida";
// The worker-credit loans have a screen of their own.
inline constexpr const char* kEstruturaEmprestimoCreditoTrabalhador = "97.05.03";

// The complementary-pension rules' mode of the vacation movements.
inline constexpr int kModoPrevMovimentoFerias = 3;

// The named statement of the duplicate check.
inline constexpr const char* kSQLFeriasMovimDuplicado = "FeriasMovimDuplicado";

class TnRuvDMFeriasMovim : public fw::TnDMClientDataSetRescisao, public payroll::TnTextosReferenciaHoras {
 public:
  std::string ChavePrimaria() const override { return kChaveFeriasMovim; }
  std::string PegarVerificaSelecao() const override { return kVerificaSelecaoFeriasMovim; }
  int PegarTipoObjeto() const override { return 1; }
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetBeforeOpen() override;
  void nClientDataSetBeforeInsert() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override {
    return Horas().DefinirTexto(campo, texto);
  }

 private:
  int Inteiro(std::string_view campo) const { return regras_.Inteiro(campo); }
  fw::TnData Data(std::string_view campo) const;
  // The link of CODIGOEVENTO: the desktop's lookup and register, or the
  // cloud's lookup.
  void LigarCodigoEvento();
  // The beneficiary open exactly for the pay items that take one.
  void HabilitarBeneficiario();

  void ChecarCamposObrigatorios();
  void ChecarDuplicidade();
  void ChecarRubricaESocial();
  void ChecarIncidenciaIRRF();
  void ChecarUmTercoParcelamento();
  void ChecarPrevidencia();
  void ChecarEmprestimoCredito();
  // The receipt's last vacation day, and the caption of that field.
  fw::TnData DataFinalFeriasMestre() const;

  TnRegrasGradeLancamento regras_{*this};
  std::unique_ptr<fw::TnClientDataSet> cFeriasMovim_;
};

}  // namespace corvane

namespace nRuvDMFeriasMovim_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFeriasMovim_U
