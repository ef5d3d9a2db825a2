#include "nRuvOPlanoSaudeFaixa_U.h"

#include <charconv>
#include <utility>

#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nRegrasDependente_U.h"

namespace payroll {

using namespace fw;

namespace {

int TextoParaInteiro(const std::string& texto) {
  int valor = 0;
  const char* fim = texto.data() + texto.size();
  auto [p, erro] = std::from_chars(texto.data(), fim, valor);
  return erro == std::errc() && p == fim ? valor : 0;
}

}  // namespace

TnRuvOPlanoSaudeFaixa::TnRuvOPlanoSaudeFaixa(TnTipoBuscaPlanoSaudeFaixa tipoBusca, std::string codigoEmpresaAtiva)
    : tipoBusca_(tipoBusca), codigoEmpresaAtiva_(std::move(codigoEmpresaAtiva)) {}

void TnRuvOPlanoSaudeFaixa::Limpar() {
  encontrou_ = false;
  compet_ = {};
  idadeInicio_ = idadeFim_ = idade_ = 0;
  const TnDecimal zero = TnDecimal::DeUnidades(0, 2);
  valorTitular_ = valorEmpTitular_ = valorDependente_ = valorEmpDependente_ = zero;
}

TnData TnRuvOPlanoSaudeFaixa::DataNascimento(int empresa, int contrato) const {
  const TnValor nascimento =
      tipoBusca_ == TnTipoBuscaPlanoSaudeFaixa::tbpfDependente
          ? PegarValorCampo("DEPENDENTE D", "D.DATANASC",
                            "D.CODIGOEMPRESA = :E AND D.CODIGOFUNCCONTR = :C AND D.CODIGODEPEND = :D",
                            {{"E", empresa}, {"C", contrato}, {"D", TextoParaInteiro(CodigoDepend)}})
          : PegarValorCampo("FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA",
                            "P.DATANASC", "C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :C",
                            {{"E", empresa}, {"C", contrato}});
  return nascimento.EhNulo() ? TnData() : nascimento.ComoData();
}

void TnRuvOPlanoSaudeFaixa::LocalizarFaixaPlanoSaude() {
  Limpar();
  const int empresa = TextoParaInteiro(CodigoEmpresa.empty() ? codigoEmpresaAtiva_ : CodigoEmpresa);
  const int contrato = TextoParaInteiro(CodigoFuncContr);
  const int operadora = TextoParaInteiro(CodigoOutEmp);
  if (CodigoTipoPlanoSaude < 1 || Data.EhZero() || empresa < 1 || contrato < 1 || operadora < 1) return;
  const TnData nascimento = DataNascimento(empresa, contrato);
  if (nascimento.EhZero() || Data < nascimento) return;
  idade_ = payroll::IdadeEmAnos(nascimento, Data);

  const TnValor compet =
      PegarValorCampo("OPERTPPLANOSAUDEHIST H", "MAX(H.COMPET)",
                      "H.CODIGOEMPRESA = :E AND H.CODIGOOUTEMPEMP = :O AND H.CODIGOTIPOPLANOSAUDE = :T AND H.COMPET <= :D",
                      {{"E", empresa}, {"O", operadora}, {"T", CodigoTipoPlanoSaude}, {"D", Data}});
  if (compet.EhNulo()) return;
  auto faixa = ExecutarSQL(
      "SELECT F.IDADEINICIO, F.IDADEFIM, F.VALORTITULAR, F.VALOREMPTITULAR, F.VALORDEPENDENTE, "
      "F.VALOREMPDEPENDENTE FROM OPERTPPLANOSAUDEDET F WHERE F.CODIGOEMPRESA = :E AND F.CODIGOOUTEMPEMP = :O "
      "AND F.CODIGOTIPOPLANOSAUDE = :T AND F.COMPET = :C AND F.IDADEINICIO <= :I1 AND F.IDADEFIM >= :I2 "
      "ORDER BY F.IDADEINICIO",
      {{"E", empresa}, {"O", operadora}, {"T", CodigoTipoPlanoSaude}, {"C", compet}, {"I1", idade_}, {"I2", idade_}}, 1);
  if (faixa->IsEmpty()) return;
  encontrou_ = true;
  compet_ = compet.ComoData();
  idadeInicio_ = faixa->Fields(0).ComoInteger();
  idadeFim_ = faixa->Fields(1).ComoInteger();
  valorTitular_ = faixa->Fields(2).Valor().ComoDecimal(2);
  valorEmpTitular_ = faixa->Fields(3).Valor().ComoDecimal(2);
  valorDependente_ = faixa->Fields(4).Valor().ComoDecimal(2);
  valorEmpDependente_ = faixa->Fields(5).Valor().ComoDecimal(2);
}

}  // namespace payroll
