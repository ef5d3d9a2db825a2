#pragma once
// The payroll-loan import's matches of one load: the employer of a loan to
// an establishment of the selected company, and the worker to one of that
// company's contracts. Each successful match is kept for the rest of the
// load (the same employer inscription, or CPF, registration and category,
// is read once); a failed one is read again.
//
// Reads ESTAB (INSCRFEDERAL, CPFRESPCNO), FUNCCONTRATO and FUNCPESSOA;
// every value the statements take is bound.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "corvane/webservices/loans/nRuveConsignadoRegistro_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace corvane {

// "Tipo de Inscrição do Empregador é diferente do Tipo de Inscrição da
// Empresa selecionada. (" + the formatted inscription + ")".
inline constexpr const char* kMsgInscricaoEmpregadorDivergente =
    "Tipo de Inscrição do Empregador é diferente do Tipo de Inscrição da Empresa selecionada. (";
// "Registro não importado: Contrato com CPF (" + CPF + ")" + one of the two ends.
inline constexpr const char* kMsgRegistroNaoImportadoCPF = "Registro não importado: Contrato com CPF (";
inline constexpr const char* kFimMatriculaDivergente = "), está com a Matrícula eSocial divergente.";
inline constexpr const char* kFimCategoriaDivergente = "), está com a Categoria eSocial divergente.";

struct TChaveImportacaoEmpresa {
  std::string InscricaoFederalArquivo;  // the formatted employer inscription
  auto operator<=>(const TChaveImportacaoEmpresa&) const = default;
};
struct TValorImportacaoEmpresa {
  int CodigoEmpresa = 0;
  std::string InscricaoFederalBanco;  // the establishment's inscription as stored
};
struct TChaveImportacaoContrato {
  std::string CPF;        // formatted
  std::string Matricula;  // the loan's, without surrounding blanks
  int CategoriaeSocial = 0;
  auto operator<=>(const TChaveImportacaoContrato&) const = default;
};
struct TValorImportacaoContrato {
  int CodigoFuncContrato = 0;
  std::string NomeFuncionario;
  std::string Matricula;  // the contract's eSocial registration
};

// The employer inscription of a loan as the establishments keep it, by the
// listing's kind: 1 a CNPJ (a number of up to 10 digits is a root: padded
// to 8, then to 14 with zeros, and only its first 10 characters kept,
// "12.345.678"), 2 a CPF, 3 a CNO, any other a CNPJ. Leading zeros the
// listing dropped are put back.
std::string InscricaoEmpregadoreConsignado(int codigo, std::string_view numero);
// The digits of a CPF, left-padded with zeros to 11, formatted.
std::string CPFeConsignado(std::string_view cpf);

// The establishments of an inscription (:PINSCRICAO, for kind 2 also
// :PINSCRICAOCPF) with their company and stored inscription; kind 1 matches
// the inscriptions that begin with it.
std::string SqlEstabeleceConsignado(int codigoInscricao);
// The contracts of a CPF (:PCPFMASK formatted, :PCPFFUNC digits) in the
// company (:PCODIGOEMPRESA), with the registration (:PMATRICULAESOCIAL, in
// upper case) when comMatricula.
std::string SqlContratoeConsignado(bool comMatricula);

class TnVinculoseConsignado {
 public:
  TnVinculoseConsignado(fw::TnDMConexao& conexao, int codigoEmpresa);

  // The establishment of the selected company; nothing, and `recusa` the
  // message, when none matches.
  std::optional<TValorImportacaoEmpresa> Empresa(const TNruveConsignadoRegistro& r, std::string& recusa);
  // The contract of the loan's worker in `empresa`; nothing, and `recusa`
  // the message, when there is none with the registration or its category
  // differs.
  std::optional<TValorImportacaoContrato> Contrato(const TNruveConsignadoRegistro& r, int empresa,
                                                   std::string& recusa);

  // How many times each statement was read.
  int LeiturasEmpresa() const { return leiturasEmpresa_; }
  int LeiturasContrato() const { return leiturasContrato_; }

 private:
  fw::TnDMConexao& conexao_;
  int codigoEmpresa_ = 0;
  std::map<TChaveImportacaoEmpresa, TValorImportacaoEmpresa> empresas_;
  std::map<TChaveImportacaoContrato, TValorImportacaoContrato> contratos_;
  int leiturasEmpresa_ = 0;
  int leiturasContrato_ = 0;
};

}  // namespace corvane
