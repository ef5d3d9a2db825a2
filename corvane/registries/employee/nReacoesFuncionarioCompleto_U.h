#pragma once
// What a change, an exit, a typed text or a button of the complete
// registration (TnRuvDMFuncionarioINS) does at once: the values that follow
// a field (contract type, union, establishment, admission, experience
// periods, work card, salary, person), the salary from the salary table, and
// the before-post and before-scroll steps.
//
// Reads the module's row and state, the union's conventions, the contract
// type, the establishment's payroll configuration, the salary tables and the
// organisation chart. Writes the row's fields; asks the person the
// convention questions; answers the values other rule groups read (the
// salary kind, the eSocial category, the advance percentage).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane/frame/nEnumeracoes_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "nRuvGravacaoContrato_U.h"

namespace corvane {

class TnRuvDMFuncionarioINS;

inline constexpr const char* kMsgPreencherFilialPrimeiro = "Favor preencher primeiramente a Filial!";
inline constexpr const char* kMsgTabelaSalarialSemValores = "Tabela Salarial sem Valores Cadastrados!";
inline constexpr const char* kMsgTransferenciaAntesAdmissao =
    "A Data de Transferência não pode ser menor que a Data de Admisão";
inline constexpr const char* kPerguntaDiasExperienciaConvencao =
    "A quantidade de dias do contrato de experiência está diferente dos dias configurados na convenção do "
    "sindicato.\r\nDeseja continuar?";
inline constexpr const char* kPerguntaDiasProrrogacaoConvencao =
    "A quantidade de dias de prorrogação do contrato de experiência está diferente dos dias configurados na "
    "convenção do sindicato.\r\nDeseja continuar?";
inline constexpr const char* kMsgFimExperienciaAntesAdmissao =
    "O fim do contrato de experiência não pode ser anterior à data de admissão.";
inline constexpr const char* kMsgFimProrrogacaoAntesExperiencia =
    "O fim da prorrogação não pode ser anterior ao fim do contrato de experiência.";
// A municipality typed by its IBGE code (seven digits) the table does not hold.
inline constexpr const char* kMsgMunicipioIBGENaoEncontrado = "Nenhum município com o código IBGE ";

class TnReacoesFuncionarioCompleto {
 public:
  explicit TnReacoesFuncionarioCompleto(TnRuvDMFuncionarioINS& dm) : dm_(dm) {}

  // The hooks' rules: a field's change, its exit, its typed text (true when
  // the text was taken), the step before posting and before scrolling.
  void AoMudar(fw::TnField& campo);
  void AoSair(fw::TnField& campo);
  // (The person by code, CPF or name; a municipality, of the address or of
  // birth, by its IBGE code as well as by the table's own code.)
  bool AoDigitarTexto(fw::TnField& campo, std::string_view texto);
  void AntesDePostar();
  void AntesDeRolar();
  // The field reactions keep quiet while any TnReacoesSuspensas lives.
  bool Suspensas() const { return reacoesSuspensas_ > 0; }
  // The salary values of the salary table in force at admission.
  void CarregarSalarioTabela();
  // The union's latest convention: experience days and their extension (0
  // for union 0 or none).
  int DiasContrExpConvencao(int codigoSind) const;
  int DiasProrrogContrExpConvencao(int codigoSind) const;
  // The work card: digital when UTILIZACARTEIRADIGITAL is "1"; filled from
  // the CPF's digits, or cleared.
  bool UsaCarteiraDigital() const;
  void PreencherCTPSDigital();
  void LimparCTPS();
  // The digital work-card reaction to a change of `campo`.
  void ReagirCarteiraDigital(const fw::TnField& campo);
  // The schedule's eSocial journey description into DESCRTIPOJORNADA.
  void PreencherDescrTipoJornada();
  int PegarTipoSalario() const;
  int PegarCategESocial() const;
  // PercAdiantamento of the establishment's payroll configuration, 0 when none.
  fw::TnDecimal PegarPercAdiantamentoFilial() const;

  void CompletarSerieCTPS();
  int EmpresaDaLinha() const;
  void MarcarHoraSeVazia(const char* campoHora);
  void RecalcularFinsExperiencia(bool soProrrogacao);
  // A new registration: the row is inserted and no existing contract was loaded.
  bool Inserindo() const;
 private:
  TnRuvDMFuncionarioINS& dm_;
  // The rules of a field's change, exit and typed text, each its own.
  void ConfigurarSeReage(fw::TnField& campo);
  void AplicarCategoriaESocial();
  void HabilitarJaExposto();
  void AplicarTipoAdmRais();
  void AplicarEstabelecimento();
  void ConfigurarCategoriaMinimoRegional();
  void PreencherFichaRegistro();
  void AplicarTipoContrato();
  void ConfigurarSindicatoDoTipo();
  void AplicarDataAdmissao();
  void ConferirDiasConvencao(fw::TnField& campo);
  void AplicarSalarioCarne();
  void AcompanharCPF(fw::TnField& campo);
  void AplicarDiasSindicato(fw::TnField& campo);
  void ChecarDataTransferencia();
  void AplicarFimExperienciaDigitado(bool prorrogacao);
  void ChecarContaAnalitica(const char* campo, bool erroDeCampo);
  void CarregarTabelaSalarialDigitada();
  void FormatarCNPJOrigem();
  void AplicarParticipacaoPAT();
  void AvisarAdiantamento(const fw::TnField& campo);
  void ResolverPessoaDigitada(fw::TnField& campo, std::string_view texto);
  bool ResolverMunicipioIBGE(fw::TnField& campo, const char* campoEstado, std::string_view texto);
  // The before-post steps.
  void NumerarSequenciaSalario();
  void ArredondarFracoesSalario();
  void CompletarSindicatoSemVinculo();
  // DATAADM before its last change, which the FGTS option date may still equal.
  fw::TnValor admissaoAnterior_;
  int reacoesSuspensas_ = 0;
  std::string particPat_;
  friend class TnReacoesSuspensas;
};

// While one lives, the field reactions keep quiet: what is copied into the
// row (a contract loaded for editing) is the row's own, not a person's
// typing, and must not clear, refill or question it. The copier configures
// the whole row afterwards.
class TnReacoesSuspensas {
 public:
  explicit TnReacoesSuspensas(TnRuvDMFuncionarioINS& dm);
  ~TnReacoesSuspensas();
  TnReacoesSuspensas(const TnReacoesSuspensas&) = delete;
  TnReacoesSuspensas& operator=(const TnReacoesSuspensas&) = delete;

 private:
  TnReacoesFuncionarioCompleto& reacoes_;
};

// The named statements of this unit, listed by the module's tail.
std::vector<fw::TnSQLDaUnidade> SQLsFuncionarioINSReacoes();

}  // namespace corvane
