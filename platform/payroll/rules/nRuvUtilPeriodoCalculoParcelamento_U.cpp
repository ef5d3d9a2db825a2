#include "nRuvUtilPeriodoCalculoParcelamento_U.h"

#include <memory>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {

using namespace fw;

namespace {

struct TnGuardaParcelamento {
  std::unique_ptr<TnRuvUtilPeriodoCalculoParcelamento> instancia;
};

void Juntar(std::string& texto, const std::string& parte) {
  if (parte.empty()) return;
  if (!texto.empty()) texto += ' ';
  texto += parte;
}

}  // namespace

std::string MensagemEventosParcela(TnData dataPgto) {
  return std::string(kMensagemEventosParcela) + dataPgto.ParaTextoBR() + ".";
}

bool TnRuvUtilPeriodoCalculoParcelamento::PossuiParcelas(int codigoEmpresa, int codigoPerCalculo) {
  return !TnContextoHost::Atual()
              .Conexao()
              .Abrir("SELECT 1 FROM PERIODOCALCULOPARC WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                     {{"E", codigoEmpresa}, {"P", codigoPerCalculo}}, 1)
              ->IsEmpty();
}

std::string TnRuvUtilPeriodoCalculoParcelamento::ValidarParcelamentoPeriodoCalculo(int codigoEmpresa,
                                                                                    int codigoPerCalculo) {
  // Each instalment with whether it pays the balance and how many pay
  // items, general or per employee, it pays.
  auto parcelas = TnContextoHost::Atual().Conexao().Abrir(
      "SELECT P.DATAPGTO, P.GERARSALDO, "
      "(SELECT COUNT(*) FROM PERIODOCALCULOPARCEVENTO E WHERE E.CODIGOEMPRESA = P.CODIGOEMPRESA "
      "AND E.CODIGOPERCALCULO = P.CODIGOPERCALCULO AND E.DATAPGTO = P.DATAPGTO) + "
      "(SELECT COUNT(*) FROM PERIODOCALCULOPARCFUNCEVENTO F WHERE F.CODIGOEMPRESA = P.CODIGOEMPRESA "
      "AND F.CODIGOPERCALCULO = P.CODIGOPERCALCULO AND F.DATAPGTO = P.DATAPGTO) AS EVENTOS "
      "FROM PERIODOCALCULOPARC P WHERE P.CODIGOEMPRESA = :E AND P.CODIGOPERCALCULO = :P ORDER BY P.DATAPGTO",
      {{"E", codigoEmpresa}, {"P", codigoPerCalculo}});
  if (parcelas->IsEmpty()) return std::string(kMensagemInformeParcelas);
  int saldo = 0;
  std::string semEventos;
  for (; !parcelas->Eof(); parcelas->Next()) {
    if (parcelas->Fields(1).ComoString() == "1") {
      ++saldo;
      continue;  // the balance is what the others leave: it needs no items
    }
    if (parcelas->Fields(2).Valor().ComoInt64() == 0)
      Juntar(semEventos, MensagemEventosParcela(parcelas->Fields(0).ComoData()));
  }
  std::string falta;
  if (saldo == 0) Juntar(falta, std::string(kMensagemParcelaSaldo));
  if (saldo > 1) Juntar(falta, std::string(kMensagemUmaParcelaSaldo));
  Juntar(falta, semEventos);
  return falta;
}

void TnRuvUtilPeriodoCalculoParcelamento::ConfigurarParcelamento(int codigoEmpresa, int codigoPerCalculo,
                                                                 TnClientDataSet* parcelas, TnClientDataSet* eventos,
                                                                 TnClientDataSet* funcEventos) {
  codigoEmpresa_ = codigoEmpresa;
  codigoPerCalculo_ = codigoPerCalculo;
  parcelas_ = parcelas;
  eventos_ = eventos;
  funcEventos_ = funcEventos;
  ++versao_;
}

void TnRuvUtilPeriodoCalculoParcelamento::Esquecer(const TnClientDataSet* dataset) {
  if (dataset == nullptr || (dataset != parcelas_ && dataset != eventos_ && dataset != funcEventos_)) return;
  codigoEmpresa_ = 0;
  codigoPerCalculo_ = 0;
  parcelas_ = eventos_ = funcEventos_ = nullptr;
}

void TnRuvUtilPeriodoCalculoParcelamento::DoAfterPost() { ConfiguracaoAlterada(); }

TnRuvUtilPeriodoCalculoParcelamento& RuvUtilPeriodoCalculoParcelamento() {
  auto& guarda = TnContextoHost::Atual().Servico<TnGuardaParcelamento>();
  if (!guarda.instancia) guarda.instancia = std::make_unique<TnRuvUtilPeriodoCalculoParcelamento>();
  return *guarda.instancia;
}

void LiberarRuvUtilPeriodoCalculoParcelamento() {
  if (auto* guarda = TnContextoHost::Atual().ServicoSeExiste<TnGuardaParcelamento>()) guarda->instancia.reset();
}

}  // namespace payroll
