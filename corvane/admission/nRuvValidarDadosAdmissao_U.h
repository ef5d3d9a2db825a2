#pragma once
// The checks of the admission wizard's steps, run from the step module's
// record check: a short-lived checker pointed at the step module
// (FFormAdmissao), Validar once, then destroyed. The base holds what the
// steps' checks share (the cancel of a save, the staged preliminary row's
// admission date and contract kind, the yes/no flag test);
// TnRuvValidarDadosIniciais checks the first step, "Dados Iniciais".
//
// Reads the step module's row by field name, the preliminary row saved
// (FUNCCONTRATOPRE), the person registry's checks, the union's convention, the job title, the contract
// type, the company's eSocial layout and the preliminary admission sent to
// eSocial (S-2190). Writes only fields of the row (the registration, the
// convention's days, the fact type). Asks through nMessageDlg ("Sim",
// "Não") and stops a save with a field error, the cancel or a silent abort.
// The S-3000 exclusion the person confirms is only decided here: the step's
// save prepares it inside its own transaction (PrepararExclusaoPreliminar).
#include <optional>
#include <string>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnClientDataSet;
class TnDMClientDataSet;
class TnField;
}  // namespace fw

namespace corvane {

inline constexpr const char* kMsgJaIntegradoAdmissao =
    "Este cadastro não poderá ser gravado, pois já foi integrado ao contrato do empregado.";
inline constexpr const char* kMsgCanceladoAdmissao = "Cancelado pelo usuário";
inline constexpr const char* kMsgMatriculaJaUtilizada = "Matrícula eSocial já utilizada. Revise";
inline constexpr const char* kPerguntaMatriculaUnica =
    "Matrícula eSocial deve ser única.\r\nDeseja utilizar o mesmo código do contrato?";
inline constexpr const char* kMsgContaAnalitica = "Conta deve ser do Tipo Analítica!";
inline constexpr const char* kMsgForaDoIntermitente = "Funcionário não está no contrato intermitente.\r\nVerifique!";
inline constexpr const char* kMsgCPFInvalidoAdmissao = "CPF inválido!";
inline constexpr const char* kMsgNascimentoAntes1890 = "A data de nascimento não pode ser inferior a 01/01/1890";
inline constexpr const char* kMsgCargoInativoAdmissao = "Código do cargo inativo na empresa!";
inline constexpr const char* kMsgCategoriaSoSimplificado =
    "A Categoria do eSocial selecionada somente pode ser utilizada no layout simplificado do eSocial";
inline constexpr const char* kPerguntaSalarioIntermitente =
    "Atenção: Alguns validadores do MTE só aceitam Tipo de Salário Horário para Contrato Intermitente!\r\nDeseja "
    "continuar";

class TnRuvValidarDadosAdmissao {
 public:
  virtual ~TnRuvValidarDadosAdmissao() = default;
  // Runs the checks in order; a failed one raises.
  virtual void Validar() = 0;

  // The step module under check; not owned.
  fw::TnDMClientDataSet* FFormAdmissao = nullptr;

 protected:
  fw::TnClientDataSet& Dados() const;
  // "Não" to a question that cancels the save: the exception "Cancelado pelo
  // usuário" when serving HTTP, in the HTTP executable or without a screen;
  // a silent abort otherwise.
  [[noreturn]] void CancelarGravacao() const;
  // The saved preliminary row's admission date, now when there is none.
  fw::TnDataHora PegarDataAdmissaoPreliminar() const;
  // The kind (TIPOCONTR) of the saved preliminary row's contract type, 1
  // when there is none.
  int PegarTipoContrPreliminar() const;
  // A yes/no flag "0" or "1"; anything else is the field's error.
  void ValidarCampoSimNao(const fw::TnField& campo) const;
  // The later steps refuse a row of the admission already integrated (the
  // staged contract, once written).
  void ChecarIntegrado() const;
};

// The sent preliminary admission whose exclusion the person confirmed.
struct TnPreliminarAExcluir {
  std::string cpf;
  std::string matricula;
  int contrato = 0;
};

class TnRuvValidarDadosIniciais : public TnRuvValidarDadosAdmissao {
 public:
  void Validar() override;

  // The person confirmed the exclusion (S-3000) of the preliminary
  // admission sent; the save prepares it.
  bool FExcluiuContratoPreliminar = false;
  std::string FCPFContratoPreliminar;
  std::optional<TnPreliminarAExcluir> preliminarAExcluir;

 private:
  void ChecarMatriculaUnica();
  void ChecarContaAnalitica();
  void ChecarDiasConvencao(const char* coluna, const char* pergunta);
  void ChecarIntermitente();
  void ChecarCPF();
  void ChecarNascimento();
  void ChecarCargo();
  void ChecarCategoriaLeiaute();
  void AjustarTipoFato();
  void ChecarPreliminar();
  bool ConciliarPreliminar();
  void ChecarSalarioIntermitente();
};

// The save's part of a confirmed exclusion: the S-3000 of the processed
// S-2190 transactions, in the caller's transaction 1; answers how many.
int PrepararExclusaoPreliminar(int codigoEmpresa, const TnPreliminarAExcluir& preliminar);

}  // namespace corvane
