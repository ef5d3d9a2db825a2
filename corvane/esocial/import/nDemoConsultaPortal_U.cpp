// Receipts of the demo company as the portal walk collects them: its
// employer, its first establishment and the admission of its first worker,
// so that the receipt-linking screen has rows to link.
#include "nDemoConsultaPortal_U.h"

#include <string>

#include "platform/bookkeeping/nConsultaPortaleSocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr int kEmpresaDemo = 1;

std::string Primeiro(TnDMConexao& conexao, const std::string& sql, const std::string& coluna) {
  auto ds = conexao.Abrir(sql, {{"E", kEmpresaDemo}}, 1);
  return ds->IsEmpty() ? std::string() : ds->FieldByName(coluna).ComoString();
}

}  // namespace

std::string GravarRecibosPortalDemonstracao(TnDMConexao& conexao) {
  if (!conexao.Abrir("SELECT 1 FROM ESOCIALCONSULTARECIBO WHERE CODIGOEMPRESA = 1", {}, 1)->IsEmpty()) return {};
  const std::string empresa = Primeiro(conexao, "SELECT NOMEEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA = :E", "NOMEEMPRESA");
  const std::string estab =
      Primeiro(conexao, "SELECT NOMEESTAB FROM ESTAB WHERE CODIGOEMPRESA = :E ORDER BY CODIGOESTAB", "NOMEESTAB");
  const std::string inscricao =
      Primeiro(conexao, "SELECT INSCRFEDERAL FROM ESTAB WHERE CODIGOEMPRESA = :E ORDER BY CODIGOESTAB", "INSCRFEDERAL");
  auto trabalhador = conexao.Abrir(
      "SELECT FP.NOMEFUNC, FP.CPFFUNC, FC.DATAADM FROM FUNCCONTRATO FC "
      "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "WHERE FC.CODIGOEMPRESA = :E ORDER BY FC.CODIGOFUNCCONTR",
      {{"E", kEmpresaDemo}}, 1);

  int gravados = 0;
  TEmpregadoreSocial empregador(kEmpresaDemo);
  empregador.AdicionarLinha(
      {"DADOSEMPREGADOR", "EMPREGADOR", "1.1.0000000000000090001", empresa, "01/2020", "NULL", "15/01/2020", "Original"});
  gravados += empregador.Gravar();
  TEstabelecimentoObraeSocial estabelecimento(kEmpresaDemo);
  estabelecimento.AdicionarLinha({"DADOSESTABELECIMENTO", "ESTABELECIMENTOOBRA", "1.1.0000000000000090002", inscricao,
                                  estab, "01/2020", "NULL", "15/01/2020", "Original"});
  gravados += estabelecimento.Gravar();
  if (!trabalhador->IsEmpty()) {
    const std::string cpf = trabalhador->FieldByName("CPFFUNC").ComoString();
    TAdmissaoeSocial admissao(kEmpresaDemo);
    admissao.AdicionarLinha({"DADOSADMISSAO", "1.2.0000000000000090003", ValidarCPF(cpf) ? cpf : "NULL",
                             trabalhador->FieldByName("NOMEFUNC").ComoString(), "NULL",
                             trabalhador->FieldByName("DATAADM").ComoString(), "20/01/2020", "Original"});
    gravados += admissao.Gravar();
  }
  return std::to_string(gravados) + " recibos do portal eSocial da empresa de demonstração";
}

namespace {

const TnRegistroPassoDemo kPassoDemo({.nome = "Recibos do portal eSocial da empresa de demonstração",
                                      .ordem = 60,
                                      .executar = GravarRecibosPortalDemonstracao});

}  // namespace
}  // namespace corvane
