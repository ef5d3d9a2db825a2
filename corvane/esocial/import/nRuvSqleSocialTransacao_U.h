#pragma once
// The two writers of an imported S-1210 payment: the transaction, recorded
// as already processed by the government with the event's receipt, and its
// S-1210 key row (competence, CPF and contract). Every value is bound.
#include <cstdint>
#include <string>
#include <vector>

#include "corvane/frame/nSQLDataSetMap_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

struct TnRuvParESocialTransacao {
  TnRefParam PCODIGOEMPRESA, PCODIGOESOCIALTRANSACAO, PESCRITURACAO, PDATA, POPERACAO, PEVENTO, PSTATUS, PTIPOENVIO,
      PORIGEMTRANSACAO, PCODIGOUSUARIO, PDATAHORALCTO, PDATAENVIO, PTIPOAMBIENTE, PDATAINICIALENVIO,
      PDATAINICIOVALIDADE, PORIGEMDADO, PVERSAOLEIAUTEESOCIAL, PRECIBO, PORIGEMPORTABILIDADE;
  static std::vector<TnCampoParam<TnRuvParESocialTransacao>> Campos();
};

struct TnRuvParESocialTransacaoS1210 {
  TnRefParam PCODIGOEMPRESA, PCODIGOESOCIALTRANSACAO, PCOMPET, PCPFFUNC, PCONTRATOEMPREGADO;
  static std::vector<TnCampoParam<TnRuvParESocialTransacaoS1210>> Campos();
};

// The values of one recorded transaction, in the order the writer takes them.
struct TnDadosTransacaoProcessada {
  int codigoEmpresa = 0;
  std::int64_t codigoTransacao = 0;
  std::string codigoEvento;  // "S-1210"
  std::string origem;
  int codigoUsuario = 0;
  int codigoAmbiente = 0;  // the environment's stored value (1 production, 2 restricted)
  fw::TnDataHora dataHoraLcto;
  fw::TnDataHora dataInicialEnvio;
  fw::TnDataHora dataEnvio;
  fw::TnData dataInicioAtividade;
  fw::TnValor versaoEsocial;
  fw::TnValor recibo;
};

// The transaction in status 8 (processed), operation 1, bookkeeping 1,
// on-demand sending, data origin 3 and portability origin 1.
class TnRuvSqleSocialTransacao : public TnSQLDataSetMap<TnRuvParESocialTransacao> {
 public:
  explicit TnRuvSqleSocialTransacao(fw::TnDMConexao& conexao) : TnSQLDataSetMap(conexao) {}
  // Rows inserted. EnSQLDataSetMap "Estes parâmetros não podem ser nulos. [...]"
  // naming a required value left empty.
  std::int64_t Salvar(const TnDadosTransacaoProcessada& d);

  std::string GetSQLMerge() const override;
  std::string GetSQLPostgre() const override { return GetSQLMerge(); }

 protected:
  bool Validar(const TnRuvParESocialTransacao& p) override;
};

class TnRuvSqleSocialTransacaoS1210 : public TnSQLDataSetMap<TnRuvParESocialTransacaoS1210> {
 public:
  explicit TnRuvSqleSocialTransacaoS1210(fw::TnDMConexao& conexao) : TnSQLDataSetMap(conexao) {}
  std::int64_t Salvar(int codigoEmpresa, std::int64_t codigoTransacao, fw::TnData compet, const std::string& cpfFunc,
                      const fw::TnValor& contratoEmpregado);

  std::string GetSQLMerge() const override;
  std::string GetSQLPostgre() const override { return GetSQLMerge(); }

 protected:
  bool Validar(const TnRuvParESocialTransacaoS1210& p) override;
};

}  // namespace corvane
