#include "nLayoutHolerite_U.h"

namespace report {

namespace {

constexpr const char* kTrechoItens = R"HTML(<table class="itens">
<thead><tr><th>Cód.</th><th>Descrição</th><th class="num">Referência</th><th class="num">Vencimentos</th><th class="num">Descontos</th></tr></thead>
<tbody>
{{#ITENS}}<tr><td>{{CODIGO}}</td><td>{{DESCRICAO}}</td><td class="num">{{REFERENCIA}}</td><td class="num">{{PROVENTO}}</td><td class="num">{{DESCONTO}}</td></tr>
{{/ITENS}}</tbody>
<tfoot><tr class="total"><td colspan="3">Totais</td><td class="num">{{TOTALPROVENTOS}}</td><td class="num">{{TOTALDESCONTOS}}</td></tr>
<tr class="total"><td colspan="4">Valor Líquido</td><td class="num">{{LIQUIDO}}</td></tr></tfoot>
</table>
{{#TEMINFORMATIVOS}}<table class="informativos">
<thead><tr><th>Cód.</th><th>Informativos</th><th class="num">Referência</th><th class="num">Valor</th></tr></thead>
<tbody>{{#INFORMATIVOS}}<tr><td>{{CODIGO}}</td><td>{{DESCRICAO}}</td><td class="num">{{REFERENCIA}}</td><td class="num">{{VALOR}}</td></tr>
{{/INFORMATIVOS}}</tbody></table>
{{/TEMINFORMATIVOS}})HTML";

constexpr const char* kHolerite = R"HTML(<section class="{{CLASSE}} holerite">
<table class="cabecalho"><tr>
<td colspan="3"><span class="rotulo">Empregador</span>{{EMPRESA}}</td>
<td><span class="rotulo">CNPJ</span>{{CNPJ}}</td>
<td colspan="2"><span class="rotulo">Documento</span><strong>{{TITULO}}</strong></td></tr>
<tr><td><span class="rotulo">Estabelecimento</span>{{ESTAB}}</td>
<td colspan="2"><span class="rotulo">Tipo de Cálculo</span>{{TIPOCALCULO}}</td>
<td><span class="rotulo">Competência</span>{{COMPETENCIA}}</td>
<td colspan="2"><span class="rotulo">Data do Pagamento</span>{{DATAPGTO}}</td></tr>
<tr><td><span class="rotulo">Código</span>{{CODIGOFUNCCONTR}}</td>
<td colspan="2"><span class="rotulo">Nome do Empregado</span>{{NOMEFUNC}}</td>
<td><span class="rotulo">Cargo</span>{{CARGO}}</td>
<td><span class="rotulo">CBO</span>{{CBO}}</td>
<td><span class="rotulo">Admissão</span>{{DATAADM}}</td></tr></table>
)HTML"
    "{{>ITENS}}"
    R"HTML({{#MENSAGEM}}<p>{{MENSAGEM}}</p>{{/MENSAGEM}}
<table class="bases"><tr>
<td><span class="rotulo">Salário Base</span>{{SALARIOBASE}}</td>
<td><span class="rotulo">Base Cálc. INSS</span>{{BASEINSS}}</td>
<td><span class="rotulo">Base Cálc. FGTS</span>{{BASEFGTS}}</td>
<td><span class="rotulo">FGTS do Mês</span>{{FGTSMES}}</td>
<td><span class="rotulo">Base Cálc. IRRF</span>{{BASEIRRF}}</td></tr></table>
<p class="declaracao">Declaro ter recebido a importância líquida discriminada neste recibo.</p>
<div class="assinatura">Data ____/____/______ &nbsp; Assinatura do Empregado</div>
</section>
)HTML";

std::string Expandido(std::string modelo) {
  const std::string marca = "{{>ITENS}}";
  const auto pos = modelo.find(marca);
  if (pos != std::string::npos) modelo.replace(pos, marca.size(), kTrechoItens);
  return modelo;
}

}  // namespace

const std::string& TrechoItensRecibo() {
  static const std::string trecho = kTrechoItens;
  return trecho;
}

const TnModeloRelatorio& ModeloHolerite() {
  static const TnModeloRelatorio modelo(Expandido(kHolerite));
  return modelo;
}

std::string EstiloHolerite() {
  return ".holerite .cabecalho td { width: 16%; } .bases { margin-top: 2mm; } .informativos { margin-top: 1mm; font-size: 7.5pt; }"
         " .declaracao { margin: 2mm 0 0 0; } .meia-pagina .assinatura { margin-top: 5mm; }"
         " .meia-pagina th, .meia-pagina td { padding: 0.6mm 1.2mm; }";
}

}  // namespace report
