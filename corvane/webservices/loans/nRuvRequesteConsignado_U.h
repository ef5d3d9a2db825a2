#pragma once
// The payroll-loan requests to the automations queue, each filled from the
// current row of the tracking select (TnRuvSqlAPIeConsignado) and written as
// one JSON object of its fields in declaration order: the insertion (system 9
// and "dados", the text of an array of one TDados), the status check
// (system 9 and the request id) and the data collection (system 9, the
// request id and the queue id).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "corvane/webservices/rest/nRuvRestRequestIntegracaoApiAutomatizacoes_U.h"

namespace corvane {

inline constexpr int kSistemaeConsignado = 9;
// A CNPJ's root (the company, its branches aside): its first 8 digits.
inline constexpr std::size_t kDigitosRaizCNPJ = 8;

// What the insertion names: the employer's inscription kind and number, the
// competence "YYYYMM" and the inscription that holds the certificate.
struct TDados {
  int codigoInscricao = 0;
  std::string numeroInscricao;
  std::string competencia;
  std::string inscricaoFederalCertificado;
  static TDados DoDataSet(const fw::TnClientDataSet& ds);
  std::string ToJson() const;
};

// A field of the tracking select: its text, or "" when null; its integer, or 0.
std::string TextoCampoConsignado(const fw::TnClientDataSet& ds, const char* nome);
std::int64_t InteiroCampoConsignado(const fw::TnClientDataSet& ds, const char* nome);

// The listing's kind of an establishment's TIPOINSCR: 1 gives 2, 2 gives 1,
// 3 gives 2, any other 0.
int CodigoInscricaoeConsignado(int tipoInscr);

class TRequesteConsignadoInserirFila : public IGuiaAutomatizada {
 public:
  static std::unique_ptr<IGuiaAutomatizada> New() { return std::make_unique<TRequesteConsignadoInserirFila>(); }
  IGuiaAutomatizada& FromDataSet(fw::TnClientDataSet& _ADataSet, bool _AAtualizarKiv) override;
  std::string ToJson() const override;

  int sistema = kSistemaeConsignado;
  std::string dados;
};

class TRequesteConsignadoBuscarStatusFila : public IGuiaAutomatizada {
 public:
  static std::unique_ptr<IGuiaAutomatizada> New() {
    return std::make_unique<TRequesteConsignadoBuscarStatusFila>();
  }
  IGuiaAutomatizada& FromDataSet(fw::TnClientDataSet& _ADataSet, bool _AAtualizarKiv) override;
  std::string ToJson() const override;

  int sistema = kSistemaeConsignado;
  std::int64_t requisicaoId = 0;
};

class TRequesteConsignadoBuscarDadosFila : public IGuiaAutomatizada {
 public:
  static std::unique_ptr<IGuiaAutomatizada> New() { return std::make_unique<TRequesteConsignadoBuscarDadosFila>(); }
  IGuiaAutomatizada& FromDataSet(fw::TnClientDataSet& _ADataSet, bool _AAtualizarKiv) override;
  std::string ToJson() const override;

  int sistema = kSistemaeConsignado;
  std::int64_t requisicaoId = 0;
  std::int64_t filaId = 0;
};

}  // namespace corvane
