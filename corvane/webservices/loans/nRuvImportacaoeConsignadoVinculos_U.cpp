/*
 * Finds, for a loan record, the establishment of the selected company and the worker's contract,
 * and keeps what it found in two maps. Inscriptions and CPFs are first reduced to digits, padded
 * and formatted, and that one form serves as map key, bound value and message text. The SQL
 * builders and the methods that bind their parameters have to change together, since some
 * parameters exist only for certain kinds of input. A failed match returns nothing and leaves its
 * reason in `recusa`.
 */
#include "nRuvImportacaoeConsignadoVinculos_U.h"

#include "corvane/webservices/loans/nRuvRequesteConsignado_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr int kInscricaoCNPJ = 1;
constexpr int kInscricaoCPF = 2;
constexpr int kInscricaoCNO = 3;
constexpr std::size_t kMaximoDigitosRaiz = 10;
constexpr std::size_t kCaracteresRaizFormatada = 10;  // "12.345.678"

// Only ever lengthens: text already at or over the size comes back unchanged.
std::string ZerosAEsquerda(std::string digitos, std::size_t tamanho) {
  if (digitos.size() < tamanho) digitos.insert(0, tamanho - digitos.size(), '0');
  return digitos;
}

// "1234567" becomes "01234567", then "01234567000000", is formatted as "01.234.567/0000-00" and
// cut to "01.234.567". With 11 digits or more the number is taken as a whole CNPJ and keeps all
// its characters.
std::string FormatarCNPJeConsignado(const std::string& digitos) {
  if (digitos.size() > kMaximoDigitosRaiz) return FormatarInscrFederal(tifCNPJ, ZerosAEsquerda(digitos, 14));
  std::string raiz = ZerosAEsquerda(digitos, kDigitosRaizCNPJ);
  // These zeros go on the right and only give the formatter its 14 digits; the substr below drops
  // them again.
  raiz.resize(14, '0');
  return FormatarInscrFederal(tifCNPJ, raiz).substr(0, kCaracteresRaizFormatada);
}

}  // namespace

std::string InscricaoEmpregadoreConsignado(int codigo, std::string_view numero) {
  const std::string digitos = SomenteDigitos(numero);
  switch (codigo) {
    case kInscricaoCPF: return FormatarInscrFederal(tifCPF, ZerosAEsquerda(digitos, 11));
    case kInscricaoCNO: return FormatarInscrFederal(tifCNO, ZerosAEsquerda(digitos, 12));
    case kInscricaoCNPJ: return FormatarCNPJeConsignado(digitos);
    default: return FormatarInscrFederal(tifCNPJ, ZerosAEsquerda(digitos, 14));
  }
}

std::string CPFeConsignado(std::string_view cpf) {
  return FormatarInscrFederal(tifCPF, ZerosAEsquerda(SomenteDigitos(cpf), 11));
}

std::string SqlEstabeleceConsignado(int codigoInscricao) {
  std::string sql = "SELECT E.CODIGOEMPRESA,E.INSCRFEDERAL FROM ESTAB E WHERE ";
  if (codigoInscricao == kInscricaoCNPJ) return sql + " (E.INSCRFEDERAL LIKE CAST(:PINSCRICAO AS VARCHAR(40)))";
  sql += " (E.INSCRFEDERAL = :PINSCRICAO";
  // The same CPF is bound under a second name, so Empresa must add PINSCRICAOCPF for this kind and
  // no other.
  if (codigoInscricao == kInscricaoCPF) sql += " OR E.CPFRESPCNO = :PINSCRICAOCPF";
  return sql + ")";
}

std::string SqlContratoeConsignado(bool comMatricula) {
  std::string sql =
      "SELECT F.CODIGOFUNCCONTR, F2.NOMEFUNC, F.CATEGESOCIAL, F.MATRICULAESOCIAL   FROM FUNCCONTRATO F   JOIN "
      "FUNCPESSOA F2 ON F.CODIGOFUNCPESSOA = F2.CODIGOFUNCPESSOA  WHERE (F2.CPFFUNC = :PCPFMASK OR F2.CPFFUNC = "
      ":PCPFFUNC)    AND F.CODIGOEMPRESA = :PCODIGOEMPRESA ";
  // Upper case is applied to the column here and to the bound value in Contrato; both are needed
  // for "ab1" to match "AB1".
  if (comMatricula) sql += "   AND {UCASE(F.MATRICULAESOCIAL)} = :PMATRICULAESOCIAL ";
  // The first of several contracts is the oldest, on either engine.
  return sql + " ORDER BY F.CODIGOFUNCCONTR";
}

TnVinculoseConsignado::TnVinculoseConsignado(TnDMConexao& conexao, int codigoEmpresa)
    : conexao_(conexao), codigoEmpresa_(codigoEmpresa) {}

std::optional<TValorImportacaoEmpresa> TnVinculoseConsignado::Empresa(const TNruveConsignadoRegistro& r,
                                                                     std::string& recusa) {
  const std::string inscricao = InscricaoEmpregadoreConsignado(r.InscricaoEmpregadorCodigo, r.NumeroInscricaoEmpregador);
  const TChaveImportacaoEmpresa chave{inscricao};
  if (const auto it = empresas_.find(chave); it != empresas_.end()) return it->second;
  // The inscription holds digits and punctuation only: no wildcard of LIKE.
  TnParametros valores;
  // A root becomes "12.345.678%" and so matches every establishment that shares it; the other
  // kinds are compared whole.
  valores.Adicionar("PINSCRICAO", r.InscricaoEmpregadorCodigo == kInscricaoCNPJ ? inscricao + "%" : inscricao);
  if (r.InscricaoEmpregadorCodigo == kInscricaoCPF) valores.Adicionar("PINSCRICAOCPF", inscricao);
  ++leiturasEmpresa_;
  auto ds = conexao_.Abrir(SqlEstabeleceConsignado(r.InscricaoEmpregadorCodigo), valores);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // Other companies may hold the same inscription; their rows are passed over, and the first row
    // of the selected company is kept.
    if (ds->FieldByName("CODIGOEMPRESA").ComoInteger() != codigoEmpresa_) continue;
    TValorImportacaoEmpresa valor{codigoEmpresa_, ds->FieldByName("INSCRFEDERAL").ComoString()};
    empresas_.emplace(chave, valor);
    return valor;
  }
  recusa = std::string(kMsgInscricaoEmpregadorDivergente) + inscricao + ")";
  return std::nullopt;
}

std::optional<TValorImportacaoContrato> TnVinculoseConsignado::Contrato(const TNruveConsignadoRegistro& r,
                                                                       int empresa, std::string& recusa) {
  const std::string cpf = CPFeConsignado(r.CPF);
  const std::string matricula(ApararEspacos(r.Matricula));
  // The category is part of the key because it decides the outcome: a loan with another category
  // must not reuse this match.
  const TChaveImportacaoContrato chave{cpf, matricula, r.CategoriaTrabalhadorCodigo};
  if (const auto it = contratos_.find(chave); it != contratos_.end()) return it->second;
  TnParametros valores;
  // The stored CPF may be formatted or plain, so both "123.456.789-09" and "12345678909" are
  // bound.
  valores.Adicionar("PCPFMASK", cpf).Adicionar("PCPFFUNC", SomenteDigitos(cpf)).Adicionar("PCODIGOEMPRESA", empresa);
  // This test must agree with the argument of SqlContratoeConsignado below, or a parameter would
  // be missing or left over. A blank registration leaves the filter out and any contract of the
  // CPF in the company qualifies.
  if (!matricula.empty()) valores.Adicionar("PMATRICULAESOCIAL", EmMaiusculas(matricula));
  ++leiturasContrato_;
  auto ds = conexao_.Abrir(SqlContratoeConsignado(!matricula.empty()), valores);
  ds->First();
  // Eof is tested first so that the fields are read only when there is a row.
  if (ds->Eof() || ds->FieldByName("CODIGOFUNCCONTR").EhNulo() || ds->FieldByName("NOMEFUNC").EhNulo()) {
    recusa = std::string(kMsgRegistroNaoImportadoCPF) + cpf + kFimMatriculaDivergente;
    return std::nullopt;
  }
  const TnField& categoria = ds->FieldByName("CATEGESOCIAL");
  // Checked on the first row alone, the one with the lowest contract code.
  if (categoria.EhNulo() || categoria.ComoInteger() != r.CategoriaTrabalhadorCodigo) {
    recusa = std::string(kMsgRegistroNaoImportadoCPF) + cpf + kFimCategoriaDivergente;
    return std::nullopt;
  }
  TValorImportacaoContrato valor{ds->FieldByName("CODIGOFUNCCONTR").ComoInteger(),
                                 ds->FieldByName("NOMEFUNC").ComoString(),
                                 ds->FieldByName("MATRICULAESOCIAL").EhNulo()
                                     ? std::string()
                                     : ds->FieldByName("MATRICULAESOCIAL").ComoString()};
  contratos_.emplace(chave, valor);
  return valor;
}

}  // namespace corvane
